/*
 * Draws theme parts with the application's QStyle and palette. Buttons and arrows are reduced to a
 * key of kind, size and look; DrawCached renders a glyph on its first use, keeps the image in
 * glyphs_ and blends it into the port. Tracks take the same route through an image but are
 * rendered anew each time. List box frames and focus rings skip the style and go straight to the
 * port in palette colours.
 */
#include "platform/graphics/StyleThemeBackend.h"

#include "platform/graphics/ThemeGeometry.h"
#include "platform/graphics/Transfer.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <functional>

namespace platform::graphics {
namespace {

constexpr int kPressedShade = 48; // alpha of the black laid over a pressed header section

// The cast gives null when there is no application object or it is not a QApplication, as only
// that class has a widget style. Each caller tests for null before drawing.
QStyle* ApplicationStyle() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}

// Any state other than inactive or pressed counts as enabled and raised. Inactive has no flags at
// all, which styles draw as disabled.
QStyle::State StateFlags(int state) {
    switch (state) {
    case kStateInactive:
        return QStyle::State_None;
    case kStatePressed:
        return QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken;
    default:
        return QStyle::State_Enabled | QStyle::State_Active;
    }
}

// Styles set clips of their own while they draw, so each glyph is drawn on a transparent image of
// its own and then blended into the port, which keeps the port's clip and origin.
QImage RenderGlyph(const Rect& area, const std::function<void(QPainter&)>& paint) {
    QImage glyph(area.Width(), area.Height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill, garbage would show wherever the
    // style paints nothing.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    // Lets paint work in port coordinates: with an area at left 30, top 50, the port point (30,
    // 50) lands on image pixel (0, 0).
    painter.translate(-area.left, -area.top);
    paint(painter);
    return glyph;
}

// Turns away areas that cannot give a usable image: a painter cannot open on an empty one, and the
// limit bounds the memory, as 16384 by 16384 pixels of 4 bytes already take 1 GiB.
bool Drawable(const Port& port, const Rect& area) {
    return !port.IsNull() && !area.IsEmpty() && area.Width() <= 16384 && area.Height() <= 16384;
}

void PaintGlyph(Port& port, const Rect& area, const std::function<void(QPainter&)>& paint) {
    if (Drawable(port, area))
        DrawPicture(port, RenderGlyph(area, paint), {area.left, area.top});
}

// The first number of a key. It keeps a popup arrow and a scroll-bar arrow apart when their sizes
// and four values happen to agree.
enum GlyphKind { kButtonGlyph, kPopupGlyph, kArrowGlyph };

// The position is left out on purpose: RenderGlyph shifts the area to the image's corner, so a 14
// by 14 check box at top 20 and the same one at top 40 share one image.
StyleThemeBackend::GlyphKey KeyOf(GlyphKind kind, const Rect& area, std::array<int, 4> values) {
    return {kind, area.Width(), area.Height(), values};
}

// Assigns the whole state, so flags set on the option earlier are lost; add extra ones afterwards,
// as DrawListHeader does. The fixed direction keeps glyphs from being mirrored in a right-to-left
// application.
void InitOption(QStyleOption& option, const Rect& rect, QStyle::State state) {
    option.rect = rect.ToQRect();
    option.state = state;
    option.palette = QGuiApplication::palette();
    option.direction = Qt::LeftToRight;
}

// Paints in layers: section, press shade, then sort arrow, so the shade does not darken the arrow.
// The section element is the background alone; no label is drawn here.
void DrawListHeader(QStyle& style, QPainter& painter, const Rect& rect, const ButtonDrawInfo& info) {
    QStyleOptionHeader option;
    InitOption(option, rect, StateFlags(info.state) | QStyle::State_Raised | QStyle::State_Horizontal);
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::Middle;
    // Only the header whose value is on gets a sort arrow, pointing by kAdornmentSortUp; without
    // that bit it is SortDown.
    if (info.value == kValueOn) {
        option.state |= QStyle::State_On;
        option.sortIndicator =
            (info.adornment & kAdornmentSortUp) ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
    }
    if (info.adornment & kAdornmentLeftNeighbourSelected)
        option.selectedPosition = QStyleOptionHeader::PreviousIsSelected;
    else if (info.adornment & kAdornmentRightNeighbourSelected)
        option.selectedPosition = QStyleOptionHeader::NextIsSelected;
    style.drawControl(QStyle::CE_HeaderSection, &option, &painter);
    // Some styles draw a sunken section exactly like a raised one; a darker shade over what the
    // style drew shows the press in every style.
    if (info.state == kStatePressed) {
        painter.save();
        // SourceAtop keeps the alpha already there, so pixels the style left transparent stay so
        // and the shade does not spill past its shape. An opaque white 255 becomes 255 - 48 = 207.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(rect.ToQRect(), QColor(0, 0, 0, kPressedShade));
        painter.restore();
    }
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = option;
        arrow.rect = style.subElementRect(QStyle::SE_HeaderArrow, &option);
        style.drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, &painter);
    }
}

void DrawCheckBox(QStyle& style, QPainter& painter, const Rect& glyph, const ButtonDrawInfo& info) {
    QStyleOptionButton option;
    QStyle::State state = StateFlags(info.state);
    // A value that is neither on nor mixed is drawn as off.
    state |= info.value == kValueOn
                 ? QStyle::State_On
                 : (info.value == kValueMixed ? QStyle::State_NoChange : QStyle::State_Off);
    InitOption(option, glyph, state);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
}

void DrawDisclosure(QStyle& style, QPainter& painter, const Rect& glyph, const ButtonDrawInfo& info) {
    QStyleOption option;
    // State_Children is what makes a style draw the expander in a branch; without it the item
    // counts as a leaf. Any value but kValueOff, mixed included, shows it open.
    QStyle::State state = StateFlags(info.state) | QStyle::State_Children;
    if (info.value != kValueOff)
        state |= QStyle::State_Open;
    InitOption(option, glyph, state);
    style.drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter);
}

QStyle::State TrackState(bool enabled, bool horizontal) {
    QStyle::State state = enabled ? QStyle::State_Enabled | QStyle::State_Active : QStyle::State_None;
    if (horizontal)
        state |= QStyle::State_Horizontal;
    return state;
}

// A scroll-bar arrow: a button face with the style's arrow on it.
void DrawScrollArrow(QStyle& style, QPainter& painter, const Rect& rect, bool horizontal, bool increasing,
                     bool enabled, bool pressed) {
    if (rect.IsEmpty())
        return;
    QStyleOption option;
    QStyle::State state = TrackState(enabled, horizontal);
    // The face and the arrow share this option, so the arrow primitive also sees the sunken flag
    // and a style can shift it with the press.
    state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    InitOption(option, rect, state);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    // Leaves a margin of 4 on each side for the face: a 16 by 16 button has an 8 by 8 arrow.
    option.rect = rect.Inset(4, 4).ToQRect();
    const QStyle::PrimitiveElement arrow =
        horizontal ? (increasing ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft)
                   : (increasing ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp);
    style.drawPrimitive(arrow, &option, &painter);
}

// The track itself looks the same in every enable state; only the thumb shows whether it is
// active. The Mid line runs along the top edge of a horizontal track and the left edge of a
// vertical one.
void DrawScrollTrack(QStyle& style, QPainter& painter, const TrackDrawInfo& track) {
    const bool enabled = track.enableState == kTrackActive;
    const QPalette palette = QGuiApplication::palette();
    painter.fillRect(track.bounds.ToQRect(), palette.color(QPalette::Window).darker(110));
    painter.setPen(palette.color(QPalette::Mid));
    const QRect groove = track.bounds.ToQRect();
    painter.drawLine(groove.topLeft(), track.Horizontal() ? groove.topRight() : groove.bottomLeft());
    // With no thumb to show, the plain track drawn so far is the whole result.
    const Rect thumb = TrackThumbBounds(track);
    if (thumb.IsEmpty())
        return;
    QStyleOption option;
    InitOption(option, thumb, TrackState(enabled, track.Horizontal()) | QStyle::State_Raised);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
}

void DrawProgress(QStyle& style, QPainter& painter, const TrackDrawInfo& track) {
    QStyleOptionProgressBar option;
    InitOption(option, ProgressBarBounds(track.bounds), TrackState(track.enableState == kTrackActive, true));
    option.minimum = track.min;
    // std::clamp needs its lower bound no greater than its upper one, so a reversed range is
    // closed up first: min 10 and max 5 give 10 to 10. In a range of 0 to 100, a value of 120
    // shows as 100.
    option.maximum = std::max(track.max, track.min);
    option.progress = std::clamp(track.value, option.minimum, option.maximum);
    option.textVisible = false;
    style.drawControl(QStyle::CE_ProgressBarGroove, &option, &painter);
    style.drawControl(QStyle::CE_ProgressBarContents, &option, &painter);
}

} // namespace

void StyleThemeBackend::DrawButton(Port& port, const Rect& rect, ButtonKind kind,
                                   const ButtonDrawInfo& info) {
    QStyle* style = ApplicationStyle();
    if (!style)
        return;
    const Rect glyph = ButtonGlyphBounds(rect, kind);
    // Built from the glyph's rectangle, not the one passed in, so cells of different sizes share
    // an image when their glyphs are equally large.
    const GlyphKey key = KeyOf(kButtonGlyph, glyph, {int(kind), info.state, info.value, info.adornment});
    DrawCached(port, glyph, key, [&](QPainter& painter) {
        switch (kind) {
        case ButtonKind::ListHeader:
            DrawListHeader(*style, painter, glyph, info);
            break;
        case ButtonKind::CheckBox:
        case ButtonKind::SmallCheckBox:
            DrawCheckBox(*style, painter, glyph, info);
            break;
        case ButtonKind::DisclosureTriangle:
            DrawDisclosure(*style, painter, glyph, info);
            break;
        }
    });
}

void StyleThemeBackend::DrawPopupArrow(Port& port, const Rect& rect, ArrowOrientation orientation,
                                       bool active) {
    QStyle* style = ApplicationStyle();
    if (!style)
        return;
    // Two values describe this look; the spare slots stay 0 so that equal arrows get equal keys.
    DrawCached(port, rect, KeyOf(kPopupGlyph, rect, {int(orientation), active, 0, 0}),
               [&](QPainter& painter) {
                   QStyleOption option;
                   InitOption(option, rect,
                              active ? QStyle::State_Enabled | QStyle::State_Active : QStyle::State_None);
                   style->drawPrimitive(orientation == ArrowOrientation::Up ? QStyle::PE_IndicatorArrowUp
                                                                            : QStyle::PE_IndicatorArrowDown,
                                        &option, &painter);
               });
}

// Not cached: thumb and progress follow the track's value, so nearly every step of a scroll would
// leave another image in glyphs_.
void StyleThemeBackend::DrawTrack(Port& port, const TrackDrawInfo& track) {
    QStyle* style = ApplicationStyle();
    if (!style)
        return;
    PaintGlyph(port, track.bounds, [&](QPainter& painter) {
        if (track.kind == TrackKind::ProgressBar)
            DrawProgress(*style, painter, track);
        else
            DrawScrollTrack(*style, painter, track);
    });
}

bool StyleThemeBackend::DrawScrollBarArrows(Port& port, const Rect& bar, int enableState, int pressState,
                                            bool horizontal, Rect* trackBounds) {
    if (bar.IsEmpty())
        return false;
    // Set before the style is looked up, so the caller can lay out its track even when no arrows
    // can be drawn. Only an empty bar answers false.
    if (trackBounds)
        *trackBounds = ScrollTrackBounds(bar, horizontal);
    QStyle* style = ApplicationStyle();
    if (!style)
        return true;
    const bool enabled = enableState == kTrackActive;
    for (const bool increasing : {false, true}) {
        const Rect arrow = ScrollArrowBounds(bar, horizontal, increasing);
        // Each direction has one arrow here, so the inner and outer press bits both sink it;
        // kPressInnerDecreaseArrow alone sinks the decrease arrow and leaves the other raised.
        const bool pressed = pressState & (increasing ? (kPressIncreaseArrow | kPressInnerIncreaseArrow)
                                                      : (kPressDecreaseArrow | kPressInnerDecreaseArrow));
        DrawCached(port, arrow, KeyOf(kArrowGlyph, arrow, {horizontal, increasing, enabled, pressed}),
                   [&](QPainter& painter) {
                       DrawScrollArrow(*style, painter, arrow, horizontal, increasing, enabled, pressed);
                   });
    }
    return true;
}

void StyleThemeBackend::DrawCached(Port& port, const Rect& area, const GlyphKey& key,
                                   const std::function<void(QPainter&)>& paint) {
    // Checked before the lookup, so an image that could not be drawn never enters the table.
    if (!Drawable(port, area))
        return;
    auto found = glyphs_.constFind(key);
    if (found == glyphs_.constEnd()) {
        // A handful of sizes and looks in practice; start afresh rather than grow without end.
        if (glyphs_.size() >= 512)
            glyphs_.clear();
        // Clearing invalidates found, so it is taken again from the insertion. With 512 images
        // kept, the next new key empties the table and becomes its first entry.
        found = glyphs_.insert(key, RenderGlyph(area, paint));
    }
    DrawPicture(port, *found, {area.left, area.top});
}

// Changes the port's fore colour and pen for FrameRect and puts both back, so the caller's drawing
// state survives.
void StyleThemeBackend::DrawListBoxFrame(Port& port, const Rect& rect, bool active) {
    const RgbColor saved = port.ForeColor();
    const QColor frame =
        QGuiApplication::palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Dark);
    port.SetForeColor(RgbColor::FromQColor(frame));
    const Point pen = port.PenSize();
    port.PenNormal();
    // FrameRect draws inside its rectangle, so growing by one puts the line just outside: for left
    // 10 and right 50 it fills columns 9 and 50, and the content in 10 to 49 is untouched. This
    // holds only with the 1 by 1 pen set above.
    port.FrameRect(rect.Inset(-1, -1));
    port.SetPenSize(pen.h, pen.v);
    port.SetForeColor(saved);
}

// Turning the ring off paints nothing; an earlier ring stays until something else is drawn over
// it.
void StyleThemeBackend::DrawFocusRing(Port& port, const Region& region, bool on) {
    if (!on || region.IsEmpty())
        return;
    // A two-pixel ring hugging the region's outline, also where a corner square is cut out.
    const Region ring = region.Inset(-2, -2).Subtracted(region);
    const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const RgbColor color = RgbColor::FromQColor(highlight);
    // The ring's rectangles are filled with an explicit colour, which leaves the port's fore
    // colour alone. A region from 10 to 50 across gets columns 8, 9, 50 and 51 at its sides.
    for (const Rect& piece : ring.Rects())
        port.FillRect(piece, color);
}

// Every brush gets the same answer, the active palette's Mid colour.
RgbColor StyleThemeBackend::BrushColor(ThemeBrush) {
    return RgbColor::FromQColor(QGuiApplication::palette().color(QPalette::Active, QPalette::Mid));
}

} // namespace platform::graphics
