/*
 * Draws rectangles and lines into an image the port points to but does not own, using the pen,
 * colours, font and clip held in one state value. Callers give local coordinates, and adding
 * origin_ turns them into image pixels; the clip is kept in local coordinates too. FillRect cuts
 * its rectangle to clip and image through ForEachClippedPiece before pixels are written, while
 * WithPainter lends out a QPainter set up with the same origin and clip.
 */
#include "platform/graphics/Port.h"

#include <cstdlib>

namespace platform::graphics {

// CurrentPort.cpp: stops a dying port from being current.
void RememberPort(const Port* port);
void ForgetCurrentPort(const Port* port);

namespace {

// In these formats an opaque colour is the same 32-bit word, so it can be stored without
// conversion.
bool IsOpaque32(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
           format == QImage::Format_RGB32;
}

} // namespace

Port::Port() : Port(nullptr) {}

namespace {
std::uint64_t nextSerial = 1;
}

Port::Port(QImage* target) : target_(target), serial_(nextSerial++) {
    RememberPort(this);
    state_.foreColor = RgbColor::Black();
    state_.backColor = RgbColor::White();
    state_.textColor = RgbColor::Black();
    state_.penSize = {1, 1};
    state_.clip = WideOpen();
    state_.font = FontSpec{QString(), 12, kPlain};
    qfont_ = ToQFont(state_.font);
}

Port::~Port() {
    // A port that dies while current must not be drawn into afterwards.
    ForgetCurrentPort(this);
}

Region Port::WideOpen() {
    return Region(Rect{-32768, -32768, 32767, 32767});
}

Rect Port::Bounds() const {
    if (IsNull())
        return {};
    // The image's top left pixel lies at minus the origin: with origin h 10, v 5, an image of 100
    // by 50 spans h -10 to 90 and v -5 to 45.
    return Rect::FromSize(-origin_.h, -origin_.v, target_->width(), target_->height());
}

void Port::SetFont(const FontSpec& font) {
    if (font == state_.font)
        return;
    state_.font = font;
    qfont_ = ToQFont(font);
}

void Port::SetState(const PortState& state) {
    // Compared before the assignment, which overwrites the old font; qfont_ must follow every
    // change of state_.font.
    const bool fontChanged = !(state.font == state_.font);
    state_ = state;
    if (fontChanged)
        qfont_ = ToQFont(state_.font);
}

QRegion Port::DeviceClip() const {
    if (IsNull())
        return {};
    return state_.clip.ToQRegion().translated(origin_.h, origin_.v).intersected(target_->rect());
}

// Takes image pixels, and the rectangle must already lie inside the image, because the direct
// write below checks no bounds.
void Port::FillDeviceRect(const QRect& rect, std::uint32_t argb) {
    if (rect.isEmpty())
        return;
    if (!IsOpaque32(target_->format())) {
        QPainter painter(target_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, QColor::fromRgb(argb));
        return;
    }
    // bits() detaches pixel data shared with another QImage, so copies taken earlier keep their
    // content.
    uchar* bits = target_->bits();
    const qsizetype stride = target_->bytesPerLine();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(bits + y * stride);
        std::fill(line + rect.left(), line + rect.left() + rect.width(), argb);
    }
}

void Port::FillRect(const Rect& rect, RgbColor color) {
    if (IsNull() || rect.IsEmpty())
        return;
    const std::uint32_t argb = color.ToArgb();
    ForEachClippedPiece(rect.Offset(origin_.h, origin_.v).ToQRect(),
                        [&](const QRect& piece) { FillDeviceRect(piece, argb); });
}

void Port::ForEachClippedPiece(const QRect& device, const std::function<void(const QRect&)>& visit) const {
    if (IsNull() || device.isEmpty())
        return;
    const QRegion& clip = state_.clip.ToQRegion();
    // An empty clip also comes this way: its bounding rectangle is empty, so nothing is visited.
    if (clip.rectCount() <= 1) {
        // The usual case, a rectangular clip.
        const QRect piece = device.intersected(clip.boundingRect().translated(origin_.h, origin_.v))
                                .intersected(target_->rect());
        if (!piece.isEmpty())
            visit(piece);
        return;
    }
    for (const QRect& piece : DeviceClip().intersected(device))
        visit(piece);
}

void Port::FrameRect(const Rect& rect) {
    const int pw = state_.penSize.h;
    const int ph = state_.penSize.v;
    if (rect.IsEmpty() || pw <= 0 || ph <= 0)
        return;
    // Edges that would meet or overlap leave no hollow, so the whole rectangle is painted: with a
    // pen 2 wide, this holds up to a width of 4.
    if (rect.Width() <= 2 * pw || rect.Height() <= 2 * ph) {
        PaintRect(rect);
        return;
    }
    PaintRect({rect.top, rect.left, rect.top + ph, rect.right});
    PaintRect({rect.bottom - ph, rect.left, rect.bottom, rect.right});
    // The sides run only between the top and bottom bars, so corners are not painted twice: for
    // rows 0 to 9 and a pen of 1 they cover rows 1 to 8.
    PaintRect({rect.top + ph, rect.left, rect.bottom - ph, rect.left + pw});
    PaintRect({rect.top + ph, rect.right - pw, rect.bottom - ph, rect.right});
}

void Port::LineTo(int h, int v) {
    const Point from = state_.penPosition;
    // The pen moves before the size check, so a pen of no size still advances the position for the
    // next line.
    state_.penPosition = {h, v};
    const int pw = state_.penSize.h;
    const int ph = state_.penSize.v;
    if (pw <= 0 || ph <= 0)
        return;
    // From h 2 to h 5 with a pen 1 wide, the rectangle runs from 2 up to 6 and covers four pixels.
    if (from.v == v || from.h == h) {
        // Straight lines are one rectangle: both ends included, the pen hanging below and right.
        PaintRect(
            {std::min(from.v, v), std::min(from.h, h), std::max(from.v, v) + ph, std::max(from.h, h) + pw});
        return;
    }
    // Any other line: the pen stamped at every point of the Bresenham line.
    const int dh = std::abs(h - from.h);
    const int dv = -std::abs(v - from.v);
    const int sh = from.h < h ? 1 : -1;
    const int sv = from.v < v ? 1 : -1;
    // dv is negative, so the error term weighs steps in h against steps in v. From (0, 0) to h 3,
    // v 1 it starts at 2, and the pen is stamped at (0, 0), (1, 0), (2, 1) and (3, 1).
    int error = dh + dv;
    Point p = from;
    for (;;) {
        PaintRect({p.v, p.h, p.v + ph, p.h + pw});
        if (p.h == h && p.v == v)
            break;
        const int twice = 2 * error;
        if (twice >= dv) {
            error += dv;
            p.h += sh;
        }
        if (twice <= dh) {
            error += dh;
            p.v += sv;
        }
    }
}

void Port::WithPainter(const std::function<void(QPainter&)>& paint) {
    if (IsNull())
        return;
    const QRegion clip = DeviceClip();
    if (clip.isEmpty())
        return;
    QPainter painter(target_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Set before the translation because DeviceClip is in image pixels; set afterwards, the clip
    // would be shifted by the origin a second time.
    painter.setClipRegion(clip);
    painter.translate(origin_.h, origin_.v);
    paint(painter);
}

} // namespace platform::graphics
