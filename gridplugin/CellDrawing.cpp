// How each cell kind draws itself into the row buffer or onto a header button.
#include "gridplugin/CCheckBoxCell.h"
#include "gridplugin/CHeaderCell.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/CPopupMenuCell.h"
#include "gridplugin/CProgressCell.h"
#include "gridplugin/FontRegistry.h"
#include "gridplugin/GridHeaderData.h"
#include "gridplugin/HostDrawing.h"
#include "gridplugin/PluginGlobals.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Text.h"
#include "platform/graphics/Theme.h"

#include <QHash>
#include <QString>

namespace grid {

namespace gfx = platform::graphics;

namespace {

constexpr double kOldRendererHostVersion = 2005.0;
constexpr int kHeaderTextInset = 2;
constexpr int kTextBoxBelow = 5; // the text box reaches this far below the cell

gfx::RgbColor ToGfx(const RGBColor& c) {
    return {c.red, c.green, c.blue};
}

// The family name behind a font number, kept as a QString: cells ask for it at every paint.
const QString& FamilyOf(int16_t fontNumber) {
    // The cache lasts as long as the process and is never emptied, so a font number must keep
    // meaning the same family. FontRegistry is asked once for each number.
    static QHash<int16_t, QString> families;
    auto it = families.find(fontNumber);
    if (it == families.end())
        it = families.insert(fontNumber, QString::fromStdString(FontRegistry::NameOf(fontNumber)));
    return it.value();
}

QString TextOf(REALstring text) {
    // Null, empty and missing bytes all become an empty QString, which lets DrawCellText skip
    // drawing with one test.
    if (!text || text->length <= 0 || !text->bytes)
        return {};
    // The system encoding here is UTF-8, which is also what 0xFFFF strings are drawn in.
    if (text->encoding == REAL_ENCODING_UTF8 || text->encoding == REAL_ENCODING_UNKNOWN)
        return QString::fromUtf8(text->bytes, text->length);
    // Any other encoding is read as Latin-1, where each byte becomes one character.
    return QString::fromLatin1(text->bytes, text->length);
}

void ApplyStyle(gfx::Port& port, const CStyle* style) {
    // Without a style the port keeps the font and text colour of whatever was drawn before.
    if (!style)
        return;
    port.SetFont({FamilyOf(style->fontNumber), style->fontSize, style->Face()});
    port.SetTextColor(ToGfx(style->textColor));
}

// The text box of a cell: rect less the indents, moved left by the overhang, reaching below.
gfx::Rect TextBox(const CCell& cell, const gfx::Rect& rect, int32_t overhang) {
    // The rectangle's order is top, left, bottom, right. The overhang shifts the left edge alone:
    // with rect {0, 100, 20, 180}, indents 2, 4 and 4 and an overhang of 10, the box is {2, 94,
    // 25, 176}.
    return {rect.top + cell.topIndent, rect.left + cell.leftIndent - overhang, rect.bottom + kTextBoxBelow,
            rect.right - cell.rightIndent};
}

void DrawCellText(gfx::Port& port, const CCell& cell, const gfx::Rect& box, int16_t columnAlignment) {
    const QString text = TextOf(cell.text);
    if (text.isEmpty())
        return;
    // The column's alignment is put in first, so a column set to kTruncated also gives its cells
    // the single truncated line.
    const int alignment = cell.alignment == CCell::kColumnAlignment ? columnAlignment : cell.alignment;
    if (alignment == CCell::kTruncated)
        gfx::DrawTruncatedLine(port, text, box);
    else
        gfx::DrawTextBox(port, text, box, gfx::JustificationFromNumber(alignment), true);
}

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

PictureSize SizeOf(REALpicture picture) {
    REALpictureDescription description{};
    // When the host cannot describe the picture, the size is 0 by 0 and the picture covers
    // nothing.
    if (!host::PictureDescription(picture, &description))
        return {};
    return {description.width, description.height};
}

} // namespace

void CCell::Draw(const gfx::Rect& rect, int32_t overhang, int16_t columnAlignment, COffscreenDC& dc,
                 bool selected) {
    gfx::Port& port = *dc.Port;
    ApplyStyle(port, style.get());
    // Follows ApplyStyle because the selected text colour must replace the style's. An unselected
    // cell is erased in the back colour the port already has, so the caller has to set it
    // beforehand.
    if (selected) {
        port.SetBackColor(ToGfx(dc.SelectionRGB));
        if (dc.HasSelectedTextColor)
            port.SetTextColor(ToGfx(dc.SelectedTextRGB));
    }
    // Erasing fills with the back colour and must precede the text, or it would wipe the text out.
    port.EraseRect(rect);
    DrawCellText(port, *this, TextBox(*this, rect, overhang), columnAlignment);
}

void CExtendedCell::Draw(const gfx::Rect& rect, int32_t overhang, int16_t columnAlignment, COffscreenDC& dc,
                         bool selected) {
    // The base paints background and text first; the picture and then the borders go on top of
    // them.
    CCell::Draw(rect, overhang, columnAlignment, dc, selected);
    gfx::Port& port = *dc.Port;
    if (picture && picture->picture) {
        const PictureSize size = SizeOf(picture->picture);
        const int32_t x = rect.left + picture->leftOffset - overhang;
        const int32_t y = rect.top + picture->topOffset;
        // Two ways to draw: from this host version on, and outside a composited context, the
        // host's graphics object draws the picture; otherwise it is drawn straight into the
        // current port.
        if (Globals().hostVersion >= kOldRendererHostVersion && !dc.Composited) {
            host::UseOldRenderer(dc.Graphics, true);
            host::GraphicsDrawPicture(dc.Graphics, picture->picture, x, y, size.width, size.height, 0, 0,
                                      size.width, size.height);
            // The cell's port is made current again after the host has drawn, before the border
            // code goes on with it.
            gfx::SetCurrentPort(dc.Port);
        } else {
            // The picture is drawn with black on white, so the cell's back colour is saved here
            // and put back afterwards. The fore colour is not restored; the borders set their own.
            const gfx::RgbColor back = port.BackColor();
            port.SetForeColor(gfx::RgbColor::Black());
            port.SetBackColor(gfx::RgbColor::White());
            host::DrawPicturePrimitive(picture->picture, {y, x, y + size.height, x + size.width},
                                       host::PictureTransparent(picture->picture));
            port.SetBackColor(back);
        }
    }
    const bool anyBorder = borderTop || borderBottom || borderLeft || borderRight;
    if (!anyBorder)
        return;
    // The pen paints w pixels to the right of and below its point, so the right and bottom lines
    // are pulled in by w. With right at 100 and w at 2, the right border starts at 98 and stays
    // inside the cell.
    const int w = borderWidth;
    port.SetForeColor(ToGfx(borderColor));
    port.SetPenSize(w, w);
    auto line = [&](int h1, int v1, int h2, int v2) {
        port.MoveTo(h1, v1);
        port.LineTo(h2, v2);
    };
    if (borderTop)
        line(rect.left, rect.top, rect.right - w, rect.top);
    if (borderBottom)
        line(rect.left, rect.bottom - w, rect.right - w, rect.bottom - w);
    if (borderLeft)
        line(rect.left, rect.top, rect.left, rect.bottom - w);
    if (borderRight)
        line(rect.right - w, rect.top, rect.right - w, rect.bottom - w);
    // Resets the pen so that later drawing in this shared port does not inherit the border width.
    port.PenNormal();
}

void CCheckBoxCell::Draw(const gfx::Rect& rect, int32_t overhang, int16_t columnAlignment, COffscreenDC& dc,
                         bool selected) {
    CExtendedCell::Draw(rect, overhang, columnAlignment, dc, selected);
    // Only the top and left edges move by the control indents; the button may use the rest of the
    // cell to its right and bottom edges.
    gfx::Rect box = rect;
    box.left += controlLeftIndent;
    box.top += controlTopIndent;
    gfx::Theme().DrawButton(*dc.Port, box, static_cast<gfx::ButtonKind>(ButtonKindNumber()),
                            {buttonState, buttonValue, adornment});
}

void CDisclosureCell::Draw(const gfx::Rect& rect, int32_t overhang, int16_t columnAlignment, COffscreenDC& dc,
                           bool selected) {
    CExtendedCell::Draw(rect, overhang, columnAlignment, dc, selected);
    // The triangle has a fixed 16 by 16 box whatever the cell's size, and any nonzero value is
    // drawn as 1.
    const gfx::Rect box =
        gfx::Rect::FromSize(rect.left + controlLeftIndent, rect.top + controlTopIndent, 16, 16);
    gfx::Theme().DrawButton(*dc.Port, box, gfx::ButtonKind::DisclosureTriangle,
                            {buttonState, buttonValue != 0 ? 1 : 0, adornment});
}

void CPopupMenuCell::Draw(const gfx::Rect& rect, int32_t overhang, int16_t columnAlignment, COffscreenDC& dc,
                          bool selected) {
    CExtendedCell::Draw(rect, overhang, columnAlignment, dc, selected);
    // The arrows sit above and below the middle, in the last nine pixels of the cell. For a cell
    // from 0 to 20 the middle is 10, the up arrow spans 5 to 10 and the down arrow 12 to 17, the
    // band that CPopupMenuCell::HitTest accepts.
    const int middle = rect.top + (rect.bottom - rect.top) / 2;
    gfx::Theme().DrawPopupArrow(*dc.Port, {middle - 5, rect.right - 9, middle, rect.right},
                                gfx::ArrowOrientation::Up, true);
    gfx::Theme().DrawPopupArrow(*dc.Port, {middle + 2, rect.right - 9, middle + 7, rect.right},
                                gfx::ArrowOrientation::Down, true);
}

void CProgressCell::Draw(const gfx::Rect& rect, int32_t overhang, int16_t, COffscreenDC& dc, bool selected) {
    // Does not call the base Draw, so a progress cell shows no text, picture or borders and its
    // style is not applied.
    gfx::Port& port = *dc.Port;
    if (selected)
        port.SetBackColor(ToGfx(dc.SelectionRGB));
    port.EraseRect(rect);
    gfx::TrackDrawInfo track;
    track.kind = gfx::TrackKind::ProgressBar;
    // The top is seven pixels above the middle: a cell 20 high with no top indent starts its bar 3
    // pixels down. One pixel is left free at each side.
    track.bounds = {rect.top + topIndent + rect.Height() / 2 - 7, rect.left + leftIndent - overhang + 1,
                    rect.bottom, rect.right - rightIndent - 1};
    track.min = 0;
    track.max = maximum;
    track.value = value;
    track.attributes = gfx::kTrackHorizontal;
    track.enableState = gfx::kTrackActive;
    track.viewSize = 0;
    gfx::Theme().DrawTrack(port, track);
}

void CHeaderCell::DrawHeaderCell(const gfx::Rect& rect, int32_t overhang, int16_t columnAlignment,
                                 GridGraphicsContext& context, bool) {
    // Without a port nothing is drawn, not even the picture, which would need the host graphics
    // alone.
    if (!context.Port)
        return;
    if (picture && picture->picture) {
        // The host draws it at its own size.
        host::GraphicsDrawPicture(context.Graphics, picture->picture, rect.left + picture->leftOffset,
                                  rect.top + picture->topOffset, -10000, -10000, 0, 0, -10000, -10000);
        // The graphics are selected again after the picture, before the text is drawn through the
        // port.
        host::SelectGraphics(context.Graphics);
    }
    gfx::Port& port = *context.Port;
    ApplyStyle(port, style.get());
    gfx::Rect box = TextBox(*this, rect, overhang);
    if (!text)
        return;
    // Added to the cell's own indents: a left indent of 4 puts header text 6 pixels in. The right
    // edge does not move.
    box.left += kHeaderTextInset;
    box.top += kHeaderTextInset;
    DrawCellText(port, *this, box, columnAlignment);
}

} // namespace grid
