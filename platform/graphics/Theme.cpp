/*
 * Reads one shared pointer at each Theme() call, so an installed backend serves from the next call
 * on, while references already handed out keep the earlier one.
 */
#include "platform/graphics/Theme.h"

#include "platform/graphics/StyleThemeBackend.h"

namespace platform::graphics {
namespace {

ThemeBackend* installed = nullptr;

} // namespace

ThemeBackend& Theme() {
    static StyleThemeBackend styleBackend;
    return installed ? *installed : styleBackend;
}

void SetThemeBackend(ThemeBackend* backend) {
    installed = backend;
}

void SetThemePen(Port& port, ThemeBrush brush) {
    port.SetForeColor(Theme().BrushColor(brush));
}

} // namespace platform::graphics
