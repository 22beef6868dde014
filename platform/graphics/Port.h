#pragma once

// A drawing port on a QImage: fore, back and text colour, pen size and position, clip region,
// origin and font, with erase, paint, frame and line drawing by fixed edge rules (rectangles
// exclude their right and bottom edges; lines include both ends; the pen hangs below and right of
// its position). Antialiasing is off, so every colour, line and rectangle lands exactly.
// The port does not own its image; whoever made it keeps the image alive (Picture owns both).
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/RgbColor.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>

namespace platform::graphics {

// The parts of a port's state that drawing brackets save and put back.
struct PortState {
    RgbColor foreColor;
    RgbColor backColor;
    RgbColor textColor;
    Point penSize;
    Point penPosition;
    Region clip;
    FontSpec font;
};

class VANTREL_GRAPHICS_EXPORT Port {
public:
    // A port without an image: it keeps its state and draws nothing.
    Port();
    explicit Port(QImage* target);
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Tells this port from an earlier one that lived at the same address.
    std::uint64_t Serial() const { return serial_; }

    QImage* Target() const { return target_; }
    bool IsNull() const { return target_ == nullptr || target_->isNull(); }
    // The image's rectangle in the port's coordinates.
    Rect Bounds() const;

    void SetForeColor(RgbColor color) { state_.foreColor = color; }
    RgbColor ForeColor() const { return state_.foreColor; }
    void SetBackColor(RgbColor color) { state_.backColor = color; }
    RgbColor BackColor() const { return state_.backColor; }
    // The colour text is drawn in, kept apart from the fore colour of fills and lines: cells set
    // their text colour once and then fill and draw lines in other colours.
    void SetTextColor(RgbColor color) { state_.textColor = color; }
    RgbColor TextColor() const { return state_.textColor; }

    void SetPenSize(int width, int height) { state_.penSize = {width, height}; }
    Point PenSize() const { return state_.penSize; }
    // Pen back to 1 by 1.
    void PenNormal() { state_.penSize = {1, 1}; }
    void MoveTo(int h, int v) { state_.penPosition = {h, v}; }
    // Draws with the pen from its position to (h, v), both ends included, and moves it there.
    void LineTo(int h, int v);
    Point PenPosition() const { return state_.penPosition; }

    // The clip is in port coordinates; a new port's clip is wide open.
    void SetClip(const Region& clip) { state_.clip = clip; }
    void ClipRect(const Rect& rect) { state_.clip = Region(rect); }
    const Region& Clip() const { return state_.clip; }
    static Region WideOpen();

    // Where port coordinates land in the image: image point = port point + origin.
    void SetOrigin(Point origin) { origin_ = origin; }
    Point Origin() const { return origin_; }

    void SetFont(const FontSpec& font);
    const FontSpec& Font() const { return state_.font; }
    const QFont& QtFont() const { return qfont_; }

    PortState State() const { return state_; }
    void SetState(const PortState& state);

    void EraseRect(const Rect& rect) { FillRect(rect, state_.backColor); }
    void PaintRect(const Rect& rect) { FillRect(rect, state_.foreColor); }
    // The outline one pen wide and high inside the rectangle, in the fore colour.
    void FrameRect(const Rect& rect);
    void FillRect(const Rect& rect, RgbColor color);

    // Runs paint with a painter on the image: origin applied, clipped to the clip region,
    // antialiasing off. Does nothing on a port without an image.
    void WithPainter(const std::function<void(QPainter&)>& paint);

    // The clip in image coordinates, cut to the image.
    QRegion DeviceClip() const;
    // Calls visit for each piece of an image-coordinate rectangle that lies inside the clip and
    // the image (once, without building regions, when the clip is a rectangle).
    void ForEachClippedPiece(const QRect& device, const std::function<void(const QRect&)>& visit) const;

private:
    void FillDeviceRect(const QRect& rect, std::uint32_t argb);

    QImage* target_ = nullptr;
    std::uint64_t serial_;
    PortState state_;
    Point origin_;
    QFont qfont_;
};

} // namespace platform::graphics
