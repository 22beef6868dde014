/*
 * Draws a five-pixel corner triangle line by line into the row buffer, taking colour and placement
 * from the marker object at each call.
 */
#include "gridplugin/MarkerPaint.h"

#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/CompanionData.h"

#include "platform/graphics/Port.h"

namespace grid {

namespace {
constexpr int kTopLeft = 1;
constexpr int kTopRight = 3;
constexpr int kTriangleSize = 5;
} // namespace

void Marker_Paint(REALobject marker, const platform::graphics::Rect& rect, COffscreenDC& dc) {
    // An object that yields no marker data, or a buffer without a port, draws nothing.
    const MarkerData* data = DataOf<MarkerData>(marker, gMarkerClass);
    if (!data || !dc.Port)
        return;
    platform::graphics::Port& port = *dc.Port;
    const RGBColor colour = IntToRGB(data->markerColor);
    port.SetForeColor({colour.red, colour.green, colour.blue});
    for (int i = 0; i < kTriangleSize; ++i) {
        if (data->placement == kTopRight) {
            port.MoveTo(rect.right - kTriangleSize + i, rect.top + i);
            port.LineTo(rect.right - 1, rect.top + i);
        } else if (data->placement == kTopLeft) {
            port.MoveTo(rect.left, rect.top + i);
            port.LineTo(rect.left + kTriangleSize - 1 - i, rect.top + i);
        }
    }
}

} // namespace grid
