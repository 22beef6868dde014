#include "platform/graphics/Text.h"

#include "platform/graphics/TextCache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace platform::graphics {
namespace {

const QChar kEllipsis(0x2026);
constexpr qsizetype kShortText = 256; // texts up to this length are measured whole, and kept

bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The advance of the character at i (a surrogate pair counts as one); *length gets its length.
int AdvanceAt(const QFontMetrics& metrics, const QString& text, qsizetype i, qsizetype* length) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *length = 2;
        return metrics.horizontalAdvance(text.mid(i, 2));
    }
    *length = 1;
    return metrics.horizontalAdvance(text[i]);
}

// Lines of a text as its line breaks (CR, LF or CR LF) and, when wrap is set, the width give them:
// broken after the blanks that follow a word, a word wider than the width at characters (at least
// one character per line). Each character is measured once or twice, and the walk stops after
// maxLines lines, so the cost follows the part of the text that shows, not its length. *more
// tells whether text that would show was left over: line breaks and blanks alone are not.
QStringList BreakLines(const QFont& font, const QString& text, int width, bool wrap, int maxLines,
                       bool* more) {
    const QFontMetrics metrics(font);
    QStringList lines;
    const qsizetype length = text.size();
    qsizetype pos = 0;
    while (pos <= length && lines.size() < maxLines) {
        const qsizetype lineStart = pos;
        qsizetype breakAt = -1; // start of the word after the last blanks
        qsizetype i = pos;
        int used = 0;
        bool broken = false;
        while (i < length && !IsLineBreak(text[i])) {
            qsizetype step = 1;
            const QChar c = text[i];
            if (c.isSpace()) {
                used += metrics.horizontalAdvance(c);
                ++i;
                if (i < length && !text[i].isSpace())
                    breakAt = i;
                continue;
            }
            const int advance = AdvanceAt(metrics, text, i, &step);
            if (wrap && used + advance > width && i > lineStart) {
                const qsizetype cut = breakAt > lineStart ? breakAt : i;
                lines << text.mid(lineStart, cut - lineStart).trimmed();
                pos = cut;
                broken = true;
                break;
            }
            used += advance;
            i += step;
        }
        if (broken)
            continue;
        const QString line = text.mid(lineStart, i - lineStart);
        lines << (wrap ? line.trimmed() : line);
        if (i >= length) {
            pos = length + 1;
            break;
        }
        // Past the line break, CR LF counting as one.
        pos = i +
              ((text[i] == QLatin1Char('\r') && i + 1 < length && text[i + 1] == QLatin1Char('\n')) ? 2 : 1);
    }
    *more =
        std::any_of(text.begin() + std::min(pos, length), text.end(), [](QChar c) { return !c.isSpace(); });
    return lines;
}

// A line that has more text after it, ending in an ellipsis within width.
QString WithEllipsis(const QFont& font, const QString& line, int width) {
    return TextCache::Instance().Elided(font, line + kEllipsis, width);
}

// How many whole lines fit in a box: a line needs its ascent and descent; the first line is
// always laid out, cut by the box when it is too low.
int WholeLines(const QFontMetrics& metrics, const Rect& box) {
    const int first = metrics.ascent() + metrics.descent();
    if (box.Height() < first || metrics.lineSpacing() <= 0)
        return 1;
    return 1 + (box.Height() - first) / metrics.lineSpacing();
}

} // namespace

Justification JustificationFromNumber(int number) {
    if (number == 1)
        return Justification::Center;
    if (number == -1)
        return Justification::Right;
    return Justification::Left;
}

TextMetrics MetricsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent(), metrics.leading(), metrics.lineSpacing()};
}

int TextWidth(const QFont& font, const QString& text) {
    return TextCache::Instance().Width(font, text);
}

int TextWidth(const FontSpec& font, const QString& text) {
    return TextWidth(ToQFont(font), text);
}

QString TruncateEnd(const QFont& font, const QString& text, int width) {
    // Only the start that can show is measured: up to the first character past the width.
    const QFontMetrics metrics(font);
    qsizetype end = 0;
    for (int used = 0; end < text.size() && used <= width;) {
        qsizetype step = 1;
        used += AdvanceAt(metrics, text, end, &step);
        end += step;
    }
    const QString start = end < text.size() ? text.left(end) : text;
    if (end >= text.size() && TextWidth(font, text) <= width)
        return text;
    return TextCache::Instance().Elided(font, start + kEllipsis, std::max(width, 0));
}

std::vector<TextLine> LayoutTextBox(const QFont& font, const QString& text, const Rect& box,
                                    Justification justification, bool wrap) {
    std::vector<TextLine> layout;
    if (text.isEmpty())
        return layout;
    const QFontMetrics metrics(font);
    const int width = std::max(box.Width(), 1);
    bool more = false;
    QStringList lines;
    // A short text on one line that fits is the usual case: its width is kept between paints.
    if (text.size() <= kShortText && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
        (!wrap || TextWidth(font, text) <= width))
        lines << (wrap ? text.trimmed() : text);
    else
        lines = BreakLines(font, text, width, wrap, WholeLines(metrics, box), &more);
    if (more && wrap)
        lines.back() = WithEllipsis(font, lines.back(), width);
    int baseline = box.top + metrics.ascent();
    for (const QString& line : lines) {
        const int lineWidth = TextWidth(font, line);
        int left = box.left;
        if (justification == Justification::Center)
            left = box.left + (box.Width() - lineWidth) / 2;
        else if (justification == Justification::Right)
            left = box.right - lineWidth;
        layout.push_back({line, left, lineWidth, baseline});
        baseline += metrics.lineSpacing();
    }
    return layout;
}

void DrawTextBox(Port& port, const QString& text, const Rect& box, Justification justification, bool wrap) {
    if (text.isEmpty() || box.IsEmpty())
        return;
    // Lines are whole within what shows: the box as far as the port's clip lets it.
    Rect shown = box;
    shown.bottom = std::min(box.bottom, std::max(box.top, port.Clip().Bounds().bottom));
    const std::vector<TextLine> layout = LayoutTextBox(port.QtFont(), text, shown, justification, wrap);
    port.WithPainter([&](QPainter& painter) {
        painter.setClipRect(box.ToQRect(), Qt::IntersectClip);
        painter.setFont(port.QtFont());
        painter.setPen(port.TextColor().ToQColor());
        const int ascent = QFontMetrics(port.QtFont()).ascent();
        for (const TextLine& line : layout)
            painter.drawStaticText(QPoint(line.left, line.baseline - ascent),
                                   TextCache::Instance().Prepared(port.QtFont(), line.text));
    });
}

void DrawTruncatedLine(Port& port, const QString& text, const Rect& box) {
    DrawTextBox(port, TruncateEnd(port.QtFont(), text, box.Width()), box, Justification::Left, false);
}

} // namespace platform::graphics
