#include "gridplugin/RowRendering.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/HostDrawing.h"
#include "gridplugin/MarkerPaint.h"
#include "gridplugin/ShownColumns.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Transfer.h"

#include <algorithm>

namespace grid {

namespace gfx = platform::graphics;

namespace {

constexpr int32_t kBufferSpare = 20;

gfx::RgbColor ToGfx(const RGBColor& c) {
    return {c.red, c.green, c.blue};
}

// What one pass draws with.
struct Pass {
    TableControlData* data;
    CMatrix& matrix;
    COffscreenDC& dc;
    gfx::Port& buffer;
    int32_t hg; // 1 with horizontal grid lines
    int32_t vg; // 1 with vertical grid lines

    bool OddRow(int32_t screenIndex) const { return (screenIndex + data->VScrollValue - 1) % 2 != 0; }
};

// Width of the columns a span covers from column c (from 0), as far as columns exist.
int32_t SpanWidth(const CMatrix& matrix, int32_t c, int32_t span) {
    int32_t width = 0;
    for (int32_t k = c; k < c + span && k < matrix.ColumnCount(); ++k)
        width += matrix.ColumnAt(k)->width;
    return width;
}

// An empty piece: a row slot below the last row, or the filler right of the last column, which
// takes the height of its row.
void DrawEmptyRowCell(const Pass& pass, int32_t c, int32_t screenIndex, int32_t height, gfx::Rect& rect,
                      int32_t& w) {
    rect.bottom = height - pass.hg;
    w = c <= pass.matrix.ColumnCount() ? pass.matrix.ColumnAt(c - 1)->width - pass.vg
                                       : pass.data->DataWidth - rect.left;
    rect.right = rect.left + w;
    pass.buffer.SetForeColor(ToGfx(pass.OddRow(screenIndex) ? pass.dc.OddBackRGB : pass.dc.EvenBackRGB));
    pass.buffer.PaintRect(rect);
}

// One piece of a row at x: a cell (or the part of a span from column c on) or an empty piece.
// Answers how many columns it covered, at least 1.
int32_t DrawRowCell(const Pass& pass, int32_t c, int32_t screenIndex, CRow* row, int32_t x, bool selected,
                    bool rowSelected, gfx::Rect& rect, int32_t& w) {
    gfx::Port& buffer = pass.buffer;
    const CMatrix& matrix = pass.matrix;
    rect = {0, x, 0, x};
    int32_t advance = 1;
    RGBColor line = pass.dc.OutOfBoundsGridLineRGB;
    if (c > matrix.ColumnCount() || !row) {
        DrawEmptyRowCell(pass, c, screenIndex, row ? row->height : matrix.defaultRowHeight, rect, w);
    } else {
        const CColumn* column = matrix.ColumnAt(c - 1);
        CCell* cell = matrix.CellOf(*row, c - 1);
        int32_t overhang = 0;
        int32_t cellWidth = column->width;
        if (cell->columnSpan >= 2) {
            cellWidth = SpanWidth(matrix, c - 1, cell->columnSpan);
            advance = cell->columnSpan;
        } else if (cell->columnSpan == 0) {
            // Covered by a span that starts further left: find its first column s.
            int32_t s = c - 1, walked = 0;
            CCell* start = nullptr;
            for (; s >= 1; --s) {
                walked += matrix.ColumnAt(s - 1)->width;
                start = matrix.CellOf(*row, s - 1);
                if (start->columnSpan != 0)
                    break;
            }
            if (s >= 1 && start) {
                cell = start;
                overhang = walked;
                cellWidth = SpanWidth(matrix, s - 1, start->columnSpan);
                // A span too short to reach c still moves the cursor on by one column.
                advance = std::max(start->columnSpan - (c - s), 1);
                selected = rowSelected && pass.data->SelectionModel->ColumnIsSelected(s);
            }
        }
        w = cellWidth - pass.vg - overhang;
        rect.right = x + w;
        rect.bottom = row->height - pass.hg;
        const CStyle* style = cell->style.get();
        const RGBColor back = style && style->hasBackColor ? style->backColor
                              : pass.OddRow(screenIndex)   ? pass.dc.OddCellRGB
                                                           : pass.dc.EvenCellRGB;
        buffer.SetBackColor(ToGfx(back));
        // A cell draws only inside its own piece: text shifted by the overhang or reaching below
        // must not paint over the neighbours already drawn.
        buffer.ClipRect(rect);
        cell->Draw(rect, overhang, column->alignment, pass.dc, selected);
        if (cell->marker)
            Marker_Paint(cell->marker, rect, pass.dc);
        buffer.SetClip(gfx::Port::WideOpen());
        line = pass.dc.GridLineRGB;
    }
    rect.bottom += pass.hg;
    rect.right += pass.vg;
    w += pass.vg;
    buffer.SetForeColor(ToGfx(line));
    buffer.MoveTo(rect.left, rect.bottom - pass.hg);
    buffer.LineTo(rect.right - pass.vg, rect.bottom - pass.hg);
    buffer.MoveTo(rect.right - pass.vg, 0);
    buffer.LineTo(rect.right - pass.vg, rect.bottom - pass.hg + 1);
    return advance;
}

// Copies the first h lines of the buffer into the window at row position y, cut at the bottom
// of the data area.
void CopyRow(const Pass& pass, int32_t y, int32_t h) {
    const TableControlData* data = pass.data;
    if (h <= 0 || !pass.dc.SavedPort)
        return;
    gfx::Rect source{0, 0, h, data->ClientWidth};
    const int32_t top = data->Bounds.top + y + 1, left = data->Bounds.left + 1;
    gfx::Rect destination{top, left, top + h, left + data->ClientWidth};
    if (destination.bottom > data->DataRect.bottom) {
        const int32_t cut = destination.bottom - data->DataRect.bottom;
        destination.bottom -= cut;
        source.bottom -= cut;
    }
    if (destination.IsEmpty())
        return;
    gfx::Port& window = *pass.dc.SavedPort;
    window.SetForeColor(gfx::RgbColor::Black());
    window.SetBackColor(gfx::RgbColor::White());
    gfx::CopyBits(pass.buffer, window, source, destination);
    gfx::SetCurrentPort(&pass.buffer);
}

// A data row (row given) or an empty row slot: a piece for each shown column, then the copy.
void DrawRowPieces(const Pass& pass, int32_t screenIndex, int32_t y, CRow* row) {
    TableControlData* data = pass.data;
    ShownColumnCursor cursor(data->FreezeCols, data->HScrollValue);
    const bool rowSelected = row && data->SelectionModel->RowIsSelected(screenIndex + data->VScrollValue - 1);
    int32_t x = 0;
    while (x < data->DataWidth) {
        const int32_t c = cursor.Column();
        const bool selected = rowSelected && data->SelectionModel->ColumnIsSelected(c);
        gfx::Rect rect;
        int32_t w = 0;
        cursor.Advance(DrawRowCell(pass, c, screenIndex, row, x, selected, rowSelected, rect, w));
        x += w;
    }
    // Every piece, the filler too, is as high as its row, and so is the copy.
    CopyRow(pass, y, row ? row->height : pass.matrix.defaultRowHeight);
}

} // namespace

void ResizeOffScreenBuffer(TableControlData* data, REALgraphics graphics) {
    if (data->Matrix) {
        const int32_t width = data->ClientWidth > 0 ? data->DataWidth + kBufferSpare : kBufferSpare;
        // A row height of 0 or less still gets a buffer one line high.
        data->Offscreen->Resize(width, std::max(data->Matrix->MaxRowHeight, 0) + 1);
    }
    if (graphics) {
        host::SelectGraphics(graphics);
        return;
    }
    REALgraphics control = host::ControlGraphics(data->Control);
    host::SelectGraphics(control);
    host::UnlockObject(control);
}

void DrawTableData(TableControlData* data) {
    COffscreenDC* dc = data->Offscreen;
    CMatrix* matrix = data->Matrix;
    if (!dc || !dc->HasBuffer() || !matrix)
        return;
    // A row height raised while a pass ran (by a RequestRowData handler) grows the buffer now.
    if (dc->Height < matrix->MaxRowHeight + 1)
        dc->Resize(dc->Width, matrix->MaxRowHeight + 1);
    if (!dc->HasBuffer())
        return;
    // Rows go into the port in force when the pass starts: the host's port during a paint.
    gfx::Port& window = gfx::CurrentPort();
    data->OffscreenPort = &window;
    const gfx::RgbColor savedFore = window.ForeColor(), savedBack = window.BackColor();
    dc->PreparePortsForCopy(&window);
    // A handler may close the grid or re-query it while the pass runs.
    matrix->AddMatrixReference();
    matrix->MatrixBeginClearBuffer();
    const Pass pass{data, *matrix, *dc, *dc->Port, data->HorizontalGrid ? 1 : 0, data->VerticalGrid ? 1 : 0};
    const int32_t limit = data->DataRect.bottom - data->DataRect.top;
    int32_t y = data->DataTop, i = 1;
    while (y < limit && data->Matrix == matrix) {
        const int32_t n = i + data->VScrollValue - 1;
        if (n < 1 || n > matrix->rowCount) {
            DrawRowPieces(pass, i, y, nullptr);
            y += std::max<int32_t>(matrix->defaultRowHeight, 1);
        } else {
            const Ref<CRow> row = matrix->MatrixRequestData(n);
            if (data->Matrix != matrix)
                break;
            DrawRowPieces(pass, i, y, row.get());
            y += std::max<int32_t>(row->height, 1); // a row of height 0 or less still ends the pass
        }
        ++i;
    }
    matrix->MatrixEndClearBuffer();
    data->VisibleRowCount = i - 1;
    matrix->RemoveMatrixReference();
    dc->RestorePort();
    window.SetForeColor(savedFore);
    window.SetBackColor(savedBack);
}

} // namespace grid
