/*
 * Manages the header strip's picture and follows a mouse press on its buttons. Resizing replaces
 * the picture and its graphics and marks the strip for repainting. During a press, PressedButton
 * keeps the button it began on, while HotButton holds that button only as long as the mouse is
 * over it. Releasing the mouse reports HotButton, so letting go elsewhere counts as no click.
 */
#include "gridplugin/GridHeaderData.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/HostDrawing.h"
#include "gridplugin/ShownColumns.h"

#include "platform/graphics/CurrentPort.h"

#include <utility>

namespace grid {

// Overwrites the drawing context without releasing it, so the header must not hold a picture or
// graphics when this is called.
void GridHeader_Init(GridHeaderData& header, REALcontrolInstance control) {
    header.NeedsRedraw = true;
    header.StripWidth = 0;
    header.PressedButton = kNoHeaderButton;
    header.HotButton = kNoHeaderButton;
    header.DrawingContext = {};
    header.Control = control;
}

// Port is only cleared, as it belongs to the picture. The exchanged pointers make a repeated call
// harmless.
void GridHeader_Dispose(GridHeaderData& header) {
    GridGraphicsContext& context = header.DrawingContext;
    context.Port = nullptr;
    host::UnlockObject(std::exchange(context.Graphics, nullptr));
    host::UnlockObject(std::exchange(context.Picture, nullptr));
}

void GridHeader_Resize(GridHeaderData& header, int32_t width) {
    // A width of 0 or less keeps the present picture.
    if (width <= 0 || width == header.StripWidth)
        return;
    header.StripWidth = width;
    header.NeedsRedraw = true;
    GridHeader_Dispose(header);
    GridGraphicsContext& context = header.DrawingContext;
    context.Picture = host::NewPicture(width, kHeaderHeight, 32);
    context.Graphics = host::PictureGraphics(context.Picture);
    // The strip's port is taken as the current port after selecting its graphics; the port in
    // force before stays current, since layouts run in the middle of drawing the control.
    const platform::graphics::ScopedCurrentPort keep;
    host::SelectGraphics(context.Graphics);
    if (context.Graphics)
        context.Port = &platform::graphics::CurrentPort();
    host::UseOldRenderer(context.Graphics, true);
}

int32_t GridHeader_HitTest(const GridHeaderData& header, const CMatrix& matrix, int32_t x, int32_t y,
                           int32_t first, bool hasVerticalBar, int32_t frozen) {
    if (x < 0 || x > header.StripWidth || y < 0 || y > kHeaderHeight)
        return kNoHeaderButton;
    // Tested before the columns, which may reach under this area. With a strip 200 wide, x from
    // 185 to 200 is the corner.
    if (hasVerticalBar && x > header.StripWidth - kScrollbarWidth)
        return kCornerButton;
    // A button ends at its right edge inclusive; the one-pixel overlap of the drawn buttons is
    // not counted.
    for (const ShownColumn& shown : ShownColumns(matrix, frozen, first + 1)) {
        // Takes the first column whose right edge is not left of x. ShownColumns counts columns
        // from 1 and the result from 0.
        if (x <= shown.left + shown.width)
            return shown.column - 1;
    }
    return kNoHeaderButton;
}

bool GridHeader_WantsDrag(const GridHeaderData& header) {
    return header.PressedButton != kNoHeaderButton;
}

bool GridHeader_MouseDrag(GridHeaderData& header, const CMatrix& matrix, int32_t x, int32_t y, int32_t first,
                          bool hasVerticalBar, int32_t frozen) {
    const int32_t hit = GridHeader_HitTest(header, matrix, x, y, first, hasVerticalBar, frozen);
    // Moving onto another button does not make that one hot; returning to the pressed button makes
    // it hot again.
    const int32_t hot = hit == header.PressedButton ? hit : kNoHeaderButton;
    if (header.HotButton == hot)
        return false;
    header.HotButton = hot;
    header.NeedsRedraw = true;
    return true;
}

int32_t GridHeader_MouseUp(GridHeaderData& header) {
    const int32_t result = header.HotButton;
    header.PressedButton = kNoHeaderButton;
    // Must be read before HotButton is cleared on the next line.
    header.NeedsRedraw = header.HotButton != kNoHeaderButton;
    header.HotButton = kNoHeaderButton;
    return result;
}

} // namespace grid
