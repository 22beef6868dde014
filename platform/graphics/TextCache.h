#pragma once

// Internal to the drawing layer: widths and prepared texts by font and text. A grid draws the same
// texts at every paint, and shaping a text costs far more than filling its cell, so both are kept
// between paints. Bounded: each table starts afresh when it grows past its limit. GUI thread only.
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace platform::graphics {

class TextCache {
public:
    static TextCache& Instance();

    int Width(const QFont& font, const QString& text);
    // A text prepared for drawing in font; the reference holds until the next call.
    const QStaticText& Prepared(const QFont& font, const QString& text);
    // The text cut at its end with an ellipsis to width (unchanged when it fits).
    QString Elided(const QFont& font, const QString& text, int width);

private:
    using Key = std::pair<QFont, QString>;
    static constexpr qsizetype kLimit = 4096;

    QHash<Key, int> widths_;
    QHash<Key, QStaticText> prepared_;
    QHash<std::pair<Key, int>, QString> elided_;
};

} // namespace platform::graphics
