#include "platform/widgets/WidgetServices.h"

#include "platform/widgets/FramePacing.h"
#include "platform/widgets/ToolkitDesktop.h"
#include "platform/widgets/ToolkitDialogs.h"

namespace platform {

void InstallWidgetServices() {
    InstallToolkitDialogs();
    InstallToolkitDesktop();
    FramePacing::Instance();
}

} // namespace platform
