#include "platform/widgets/CancelKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace platform {
namespace {

// A window's shortcuts stay active while a popup that it opened is showing, and a shortcut is
// tried before the key is delivered. Accepting the key's shortcut override while a popup is open
// hands Escape to the popup as a key press instead, which it uses to close itself.
class PopupsTakeEscape : public QObject {
public:
    explicit PopupsTakeEscape(QObject* parent) : QObject(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                event->accept();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SetCancelButton(QWidget* window, QAbstractButton* button) {
    new PopupsTakeEscape(window);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}

} // namespace platform
