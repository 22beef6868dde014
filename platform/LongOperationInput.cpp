#include "platform/LongOperationInput.h"

#include "platform/LongOperation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

} // namespace

LongOperationInput* LongOperationInput::Guard(QWidget* window) {
    return new LongOperationInput(window);
}

LongOperationInput::LongOperationInput(QWidget* window) : QObject(window), window_(window) {
    // Installed on the application, since a filter on the window alone would not see events sent
    // to its child widgets.
    QCoreApplication::instance()->installEventFilter(this);
}

bool LongOperationInput::eventFilter(QObject* watched, QEvent* event) {
    if (LongOperation::IsRunning() && isUserInput(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace platform
