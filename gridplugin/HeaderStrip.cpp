/*
 * Paints the column headers into the strip's picture and copies that picture into a graphics.
 * Grid_PaintHeader runs GridHeader_Paint, which walks the shown columns from left to right, lets
 * ButtonInfo choose the look of each theme button and has the column's header cell draw over it.
 * The filler and the corner button come after the columns, to fill what they leave free and to
 * cover what they overrun. The Header record of the control's data is shared by both steps, and
 * its HotButton decides which button looks pressed.
 */
#include "gridplugin/HeaderStrip.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/HostDrawing.h"
#include "gridplugin/ShownColumns.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Theme.h"

namespace grid {

namespace gfx = platform::graphics;

namespace {

gfx::ButtonDrawInfo ButtonInfo(const TableControlData* data, int32_t c) {
    // sortIndicatorColumn counts from 1, with 0 for no sort column, while c counts from 0. An
    // indicator of 3 gives sortColumn 2, and 0 gives -1.
    const int32_t sortColumn = data->Matrix->sortIndicatorColumn - 1;
    gfx::ButtonDrawInfo info;
    info.value = c == sortColumn ? gfx::kValueOn : gfx::kValueOff;
    // Without this test the -1 of an unsorted grid would mark button 0 as the right neighbour of a
    // sort column.
    if (data->Matrix->sortIndicatorColumn != 0) {
        if (c == sortColumn)
            info.adornment = data->Matrix->sortedBackwards ? gfx::kAdornmentSortUp : gfx::kAdornmentNone;
        else if (c == sortColumn + 1)
            info.adornment = gfx::kAdornmentLeftNeighbourSelected;
        else if (c == sortColumn - 1)
            info.adornment = gfx::kAdornmentRightNeighbourSelected;
    }
    info.state = c == data->Header.HotButton ? gfx::kStatePressed : gfx::kStateActive;
    return info;
}

} // namespace

void GridHeader_Paint(TableControlData* data) {
    GridHeaderData& header = data->Header;
    GridGraphicsContext& context = header.DrawingContext;
    CMatrix* matrix = data->Matrix;
    if (!matrix || !context.Port)
        return;
    const gfx::ScopedCurrentPort keep;
    host::SelectGraphics(context.Graphics);
    gfx::Port& port = *context.Port;
    const bool hasVerticalBar = data->VerticalScrollbar;
    const int32_t stripWidth = header.StripWidth;
    const int32_t limit = hasVerticalBar ? stripWidth - kScrollbarWidth : stripWidth;
    // The fields run top, left, bottom, right. Starting with right at 0 puts the first left edge
    // at -1, so widths 50 and 30 give the spans -1 to 50 and 49 to 80.
    gfx::Rect button{0, 0, kHeaderHeight, 0};
    for (const ShownColumn& shown : ShownColumns(*matrix, data->FreezeCols, data->HScrollValue)) {
        if (limit < button.right - 1)
            break; // no room left
        // Buttons are numbered from 0.
        const int32_t c = shown.column - 1;
        const gfx::ButtonDrawInfo info = ButtonInfo(data, c);
        button.left = button.right - 1; // neighbours share their border line
        button.right = button.left + shown.width + 1;
        gfx::Theme().DrawButton(port, button, gfx::ButtonKind::ListHeader, info);
        if (CHeaderCell* cell = matrix->ColumnAt(c)->headerCell.get())
            cell->DrawHeaderCell(button, 0, cell->alignment, context, c == header.HotButton);
    }
    // With limit 200 and a last right edge of 80 the filler runs from 79 to 203. When there is a
    // vertical bar, the corner is drawn later from limit + 1 and covers the excess.
    if (limit > button.right - 1) {
        const gfx::Rect filler{0, button.right - 1, kHeaderHeight, limit + 3};
        gfx::Theme().DrawButton(port, filler, gfx::ButtonKind::ListHeader, {});
    }
    if (hasVerticalBar) {
        const bool pressed = header.HotButton == kCornerButton;
        const gfx::Rect corner{0, limit + 1, kHeaderHeight, stripWidth};
        gfx::ButtonDrawInfo info;
        info.state = pressed ? gfx::kStatePressed : gfx::kStateActive;
        gfx::Theme().DrawButton(port, corner, gfx::ButtonKind::ListHeader, info);
        // The event gets the area inside the one-pixel border, and it is raised after the button
        // is drawn so that the program's drawing lands on top.
        const gfx::Rect inside = corner.Inset(1, 1);
        RaiseEvent<REALgraphics, RBInteger, RBInteger, RBInteger, RBInteger, RBBoolean>(
            data, kRenderCornerBtn, context.Graphics, inside.left, inside.top, inside.Width(),
            inside.Height(), pressed);
    }
    // Reached only after a full paint; the early return for a missing matrix or port leaves the
    // flag as it was.
    header.NeedsRedraw = false;
}

void Grid_PaintHeader(TableControlData* data, REALgraphics graphics) {
    const gfx::ScopedCurrentPort keep;
    host::UseOldRenderer(graphics, true);
    GridHeader_Paint(data);
    const GridHeaderData& header = data->Header;
    // Source and destination have the same size, so the strip is copied unscaled.
    host::GraphicsDrawPicture(graphics, header.DrawingContext.Picture, 1, 1, header.StripWidth, kHeaderHeight,
                              0, 0, header.StripWidth, kHeaderHeight);
}

} // namespace grid
