#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The main window's menu bar: File with Quit, Edit with the standard editing items, which act
// on the focused text control. Made on the first call of instance() and kept for the run.
class MenuBar1 : public QMenuBar {
public:
    static MenuBar1& instance();

    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* EditMenu() const { return editMenu_; }

private:
    MenuBar1();
    void buildFileMenu();
    void buildEditMenu();
    QAction* addEditItem(const char* name, const QString& caption, const QKeySequence& shortcut,
                         const char* slot);
    void enableEditItems();

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
};
