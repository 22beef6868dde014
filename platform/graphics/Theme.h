#pragma once

// The theme backend in force: QStyle's unless a test installs another. The layer never owns an
// installed backend; the caller keeps it alive while it is installed.
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Port.h"
#include "platform/graphics/ThemeBackend.h"

namespace platform::graphics {

VANTREL_GRAPHICS_EXPORT ThemeBackend& Theme();
// nullptr restores the QStyle backend.
VANTREL_GRAPHICS_EXPORT void SetThemeBackend(ThemeBackend* backend);

// Sets the port's fore colour to a theme brush, for lines drawn with the theme's colour.
VANTREL_GRAPHICS_EXPORT void SetThemePen(Port& port, ThemeBrush brush);

} // namespace platform::graphics
