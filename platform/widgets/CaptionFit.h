#pragma once

#include <QRect>

class QFont;
class QWidget;

namespace platform {

// Captions in fixed boxes. Every control keeps the position and size of its layout; where its
// caption does not fit its box in the font given, a label that may take several lines (word
// wrap) wraps, and a caption that still does not fit has its font stepped down by whole pixels
// until it fits. The font size a control starts from is its dynamic property "textSize"
// (pixels) when it has one, else the size of its font when it is first fitted.

// Where a caption is laid out: the box its text is placed in and the rectangle the text takes
// there, both in the control's coordinates. The text rectangle is larger than the box, or
// sticks out of it, when the caption does not fit.
struct CaptionPlace {
    QRect box;
    QRect text;
};

// Labels, push buttons, check boxes, radio buttons and group boxes with a caption that is not
// blank.
bool HasCaption(const QWidget* control);
CaptionPlace PlaceOfCaption(const QWidget* control, const QFont& font);
CaptionPlace PlaceOfCaption(const QWidget* control);
bool CaptionFits(const QWidget* control, const QFont& font);
bool CaptionFits(const QWidget* control);

// Gives the control the largest font size, up to its own, in which its caption fits; a control
// that a layout places is left as it is.
void FitCaption(QWidget* control);

// Fits every caption of the window now, and again whenever a control shows, is resized or has
// its caption changed, whichever code changes it.
void KeepCaptionsFitted(QWidget* window);

} // namespace platform
