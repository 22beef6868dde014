#include "platform/widgets/WidgetServices.h"

#include "platform/LongOperation.h"
#include "platform/widgets/FramePacing.h"
#include "platform/widgets/ToolkitDesktop.h"
#include "platform/widgets/ToolkitDialogs.h"

#include <algorithm>
#include <QApplication>
#include <QWidget>

namespace platform {
namespace {

bool anyWidgetPaints() {
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
        return widget->testAttribute(Qt::WA_WState_InPaintEvent);
    });
}

bool modalWidgetOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

void InstallWidgetServices() {
    InstallToolkitDialogs();
    InstallToolkitDesktop();
    LongOperation::SetWindowState({anyWidgetPaints, modalWidgetOpen});
    FramePacing::Instance();
}

} // namespace platform
