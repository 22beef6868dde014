#include "platform/graphics/Text.h"

#include "platform/graphics/TextCache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace platform::graphics {
namespace {

// Splits one paragraph into lines no wider than width (at least one character per line).
QStringList WrapParagraph(const QFont& font, const QString& paragraph, int width) {
    QStringList lines;
    if (TextCache::Instance().Width(font, paragraph) <= width)
        return {paragraph};
    const QFontMetrics metrics(font);
    QString line;
    int start = 0;
    const int length = int(paragraph.size());
    while (start < length) {
        // Take the next word with the blanks that follow it.
        int end = start;
        while (end < length && !paragraph[end].isSpace())
            ++end;
        while (end < length && paragraph[end].isSpace())
            ++end;
        const QString word = paragraph.mid(start, end - start);
        start = end;
        if (metrics.horizontalAdvance((line + word).trimmed()) <= width) {
            line += word;
            continue;
        }
        if (!line.isEmpty()) {
            lines << line.trimmed();
            line.clear();
        }
        // A word wider than the box is broken at characters.
        QString rest = word;
        while (metrics.horizontalAdvance(rest.trimmed()) > width && rest.trimmed().size() > 1) {
            qsizetype fit = 1;
            while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width)
                ++fit;
            lines << rest.left(fit);
            rest = rest.mid(fit);
        }
        line = rest;
    }
    if (!line.trimmed().isEmpty() || lines.isEmpty())
        lines << line.trimmed();
    return lines;
}

// The text's lines as its line breaks give them (CR, LF or CR LF).
QStringList Paragraphs(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return {text};
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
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
    if (TextWidth(font, text) <= width)
        return text;
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(width, 0));
}

std::vector<TextLine> LayoutTextBox(const QFont& font, const QString& text, const Rect& box,
                                    Justification justification, bool wrap) {
    std::vector<TextLine> layout;
    if (text.isEmpty())
        return layout;
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& paragraph : Paragraphs(text))
        lines << (wrap ? WrapParagraph(font, paragraph, std::max(box.Width(), 1)) : QStringList{paragraph});
    int baseline = box.top + metrics.ascent();
    for (const QString& line : lines) {
        if (baseline - metrics.ascent() >= box.bottom)
            break;
        const int width = TextWidth(font, line);
        int left = box.left;
        if (justification == Justification::Center)
            left = box.left + (box.Width() - width) / 2;
        else if (justification == Justification::Right)
            left = box.right - width;
        layout.push_back({line, left, width, baseline});
        baseline += metrics.lineSpacing();
    }
    return layout;
}

void DrawTextBox(Port& port, const QString& text, const Rect& box, Justification justification, bool wrap) {
    if (text.isEmpty() || box.IsEmpty())
        return;
    const std::vector<TextLine> layout = LayoutTextBox(port.QtFont(), text, box, justification, wrap);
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
