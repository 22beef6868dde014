#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class QPainter;
class QTabBar;

namespace platform {

// A tab panel: a row of tabs over a framed page area, whose page controls are siblings of the
// panel placed in their parent's coordinates. Each such control names its page in the dynamic
// property "page" (1 for the first tab); it shows only while its page is the selected one.
// Changed is raised, and runs to its end, for every change of the value, whether the user
// picked a tab or the program set it. A page control that the program hides for its own
// reasons (dynamic property "ownHidden", set by SetControlVisible) stays hidden whichever page
// shows.
class TabPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList tabs READ tabs WRITE setTabs)

public:
    explicit TabPanel(QWidget* parent = nullptr);

    QStringList tabs() const;
    void setTabs(const QStringList& captions);

    // The selected tab, counted from 0.
    int Value() const;
    void SetValue(int value);

    // Collects the page controls among the panel's siblings and shows those of the selected
    // page; call once the parent's controls exist.
    void AttachPages();

    // Shows or hides a page control for the program's own reasons; it is seen only while that
    // allows it and its page is selected.
    void SetControlVisible(QWidget* control, bool visible);

    // The colour the style gives the page area, for page controls that fill their background.
    QColor PageColor() const;

signals:
    void Changed(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int value);
    void showControl(QWidget* control, int value);
    void drawFrame(QPainter& painter, QRect pageArea) const;

    QTabBar* bar_;
    QList<QWidget*> pageControls_;
};

} // namespace platform
