#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace platform {

// Resizing by locks: each child that carries the dynamic property "locks" (a text naming some of
// "left", "top", "right", "bottom") keeps its design distance to those edges of its parent when
// the parent is resized. Two opposite locks stretch the child; a right or bottom lock alone
// moves it. The design geometry is the one the children have when Attach is called, inside a
// container of the given design size.
class EdgeLocks : public QObject {
public:
    // Watches the container's resizes; the object is a child of the container.
    static EdgeLocks* Attach(QWidget* container, QSize designSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LockedChild {
        QWidget* widget;
        QRect design;
        bool left, top, right, bottom;
    };

    EdgeLocks(QWidget* container, QSize designSize);
    void apply();

    QWidget* container_;
    QSize designSize_;
    QVector<LockedChild> children_;
};

} // namespace platform
