#include "platform/widgets/WidgetServices.h"

#include "platform/widgets/FramePacing.h"

namespace platform {

void InstallWidgetServices() {
    FramePacing::Instance();
}

} // namespace platform
