#include "platform/widgets/EdgeLocks.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace platform {

EdgeLocks* EdgeLocks::Attach(QWidget* container, QSize designSize) {
    return new EdgeLocks(container, designSize);
}

EdgeLocks::EdgeLocks(QWidget* container, QSize designSize)
    : QObject(container), container_(container), designSize_(designSize) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant locks = child->property("locks");
        if (!locks.isValid())
            continue;
        const QString text = locks.toString();
        children_.append({child, child->geometry(), text.contains(QLatin1String("left")),
                          text.contains(QLatin1String("top")), text.contains(QLatin1String("right")),
                          text.contains(QLatin1String("bottom"))});
    }
    container->installEventFilter(this);
}

bool EdgeLocks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == container_ && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void EdgeLocks::apply() {
    const int dx = container_->width() - designSize_.width();
    const int dy = container_->height() - designSize_.height();
    for (const LockedChild& child : children_) {
        QRect r = child.design;
        if (child.right && child.left)
            r.setWidth(qMax(0, r.width() + dx));
        else if (child.right)
            r.moveLeft(r.left() + dx);
        if (child.bottom && child.top)
            r.setHeight(qMax(0, r.height() + dy));
        else if (child.bottom)
            r.moveTop(r.top() + dy);
        child.widget->setGeometry(r);
    }
}

} // namespace platform
