#include "platform/widgets/WidgetServices.h"

#include "platform/FramePacing.h"

namespace platform {

void InstallWidgetServices() {
    FramePacing::Instance();
}

} // namespace platform
