#include "platform/widgets/LongOperationInput.h"

#include "platform/LongOperation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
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

bool isEscape(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

} // namespace

LongOperationInput* LongOperationInput::Guard(QWidget* window) {
    return new LongOperationInput(window);
}

LongOperationInput::LongOperationInput(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool LongOperationInput::eventFilter(QObject* watched, QEvent* event) {
    if (!LongOperation::IsRunning() || !isUserInput(event->type()) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window_)
        return QObject::eventFilter(watched, event);
    if (isEscape(*event)) {
        // Escape asks whether to stop; the window's own Escape shortcut (its Close) stays out.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            LongOperation::AskToStop();
    }
    return true;
}

} // namespace platform
