#pragma once

// Text measuring and drawing for cells and headers: widths, font metrics, a one-line cut with an
// end ellipsis, and text boxes wrapped to their width with left, centre or right justification.
// The layout is plain data so that callers and tests can check where text goes without pixels.
#include "platform/graphics/Font.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Port.h"

#include <QFont>
#include <QString>

#include <vector>

namespace platform::graphics {

// Justification as cells store it: 0 left, 1 centred, -1 right; any other value is left.
enum class Justification { Left = 0, Center = 1, Right = -1 };
VANTREL_GRAPHICS_EXPORT Justification JustificationFromNumber(int number);

struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    int lineHeight = 0; // baseline to baseline
};

VANTREL_GRAPHICS_EXPORT TextMetrics MetricsOf(const QFont& font);
VANTREL_GRAPHICS_EXPORT int TextWidth(const QFont& font, const QString& text);
// Width in pixels of a text in a font name and size (the program's StringLength).
VANTREL_GRAPHICS_EXPORT int TextWidth(const FontSpec& font, const QString& text);

// The text unchanged when it fits in width; else as much of its start as fits, followed by "…".
VANTREL_GRAPHICS_EXPORT QString TruncateEnd(const QFont& font, const QString& text, int width);

struct TextLine {
    QString text;
    int left = 0;     // x of the line's first pixel column
    int width = 0;    // advance width of the line
    int baseline = 0; // y of the baseline
};

// Where the lines of a text box go: the first baseline one ascent below the box's top, one line
// height apart; wrapped at word boundaries (a word longer than the box at characters) when wrap is
// set; line breaks in the text always start a new line. Only whole lines are laid out (the first
// one always), and only as many as fit, so the cost follows the box, not the text's length; when
// wrapped text is left over, the last line ends in an ellipsis.
VANTREL_GRAPHICS_EXPORT std::vector<TextLine> LayoutTextBox(const QFont& font, const QString& text,
                                                            const Rect& box, Justification justification,
                                                            bool wrap);

// Draws a text box with the port's font and text colour, cut to the box and the port's clip; the
// lines are whole within the part of the box the clip shows.
VANTREL_GRAPHICS_EXPORT void DrawTextBox(Port& port, const QString& text, const Rect& box,
                                         Justification justification, bool wrap);

// Draws one line, left-justified, cut at its end with an ellipsis to the box's width.
VANTREL_GRAPHICS_EXPORT void DrawTruncatedLine(Port& port, const QString& text, const Rect& box);

} // namespace platform::graphics
