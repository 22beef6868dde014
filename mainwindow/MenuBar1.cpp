#include "mainwindow/MenuBar1.h"

#include "platform/LongOperation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// Runs, or with perform false only tests, one editing item on the focused widget: its own
// slot of that name (QLineEdit, QTextEdit, QPlainTextEdit and the web view have them); Delete
// removes the selected text of the text controls.
bool applyEdit(const QByteArray& slot, bool perform) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return false;
    // A web view keeps the focus in an inner widget of its own; the view answers for it.
    for (QWidget* outer = focused->parentWidget(); outer; outer = outer->parentWidget())
        if (outer->property("answersEditMenu").toBool()) {
            focused = outer;
            break;
        }
    if (slot == "del()") {
        if (auto* line = qobject_cast<QLineEdit*>(focused)) {
            if (perform)
                line->del();
            return true;
        }
        if (auto* text = qobject_cast<QTextEdit*>(focused)) {
            if (perform)
                text->textCursor().removeSelectedText();
            return true;
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
            if (perform)
                plain->textCursor().removeSelectedText();
            return true;
        }
    }
    const QMetaObject* meta = focused->metaObject();
    const int index = meta->indexOfSlot(slot.constData());
    if (index < 0)
        return false;
    if (perform)
        meta->method(index).invoke(focused);
    return true;
}

} // namespace

MenuBar1& MenuBar1::instance() {
    // Kept for the whole run; the window that shows it must not delete it.
    static QPointer<MenuBar1> theMenuBar;
    if (!theMenuBar)
        theMenuBar = new MenuBar1();
    return *theMenuBar;
}

MenuBar1::MenuBar1() {
    buildFileMenu();
    buildEditMenu();
}

void MenuBar1::buildFileMenu() {
    fileMenu_ = addMenu(tr("&File"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    QAction* quit = fileMenu_->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, [] {
        // The ordinary way: every window closes (the main window stores its bounds), then the
        // application ends. While a long operation runs, the user is asked whether to stop it
        // first, and the program quits once it has ended.
        const auto quitAll = [] {
            QApplication::closeAllWindows();
            QApplication::quit();
        };
        if (platform::LongOperation::IsRunning())
            platform::LongOperation::AskToStop(quitAll);
        else
            quitAll();
    });
}

void MenuBar1::buildEditMenu() {
    editMenu_ = addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    addEditItem("EditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), "undo()");
    editMenu_->addSeparator()->setObjectName(QStringLiteral("UntitledMenu1"));
    addEditItem("EditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), "cut()");
    addEditItem("EditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), "copy()");
    addEditItem("EditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), "paste()");
    addEditItem("EditClear", tr("&Delete"), QKeySequence(), "del()");
    editMenu_->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    addEditItem("EditSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A), "selectAll()");
    connect(editMenu_, &QMenu::aboutToShow, this, &MenuBar1::enableEditItems);
}

QAction* MenuBar1::addEditItem(const char* name, const QString& caption, const QKeySequence& shortcut,
                               const char* slot) {
    QAction* item = editMenu_->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setProperty("editingSlot", QByteArray(slot));
    // The text controls handle these keys themselves while they have the focus.
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(item, &QAction::triggered, [slot] { applyEdit(slot, true); });
    return item;
}

// Automatic enabling: an item is enabled while the focused control can do it.
void MenuBar1::enableEditItems() {
    for (QAction* item : editMenu_->actions()) {
        const QByteArray slot = item->property("editingSlot").toByteArray();
        if (!slot.isEmpty())
            item->setEnabled(applyEdit(slot, false));
    }
}
