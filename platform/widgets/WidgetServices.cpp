#include "platform/widgets/WidgetServices.h"

#include "platform/widgets/FramePacing.h"
#include "platform/widgets/ToolkitDialogs.h"

namespace platform {

void InstallWidgetServices() {
    InstallToolkitDialogs();
    FramePacing::Instance();
}

} // namespace platform
