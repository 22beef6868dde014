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

private:
    using Key = std::pair<QFont, QString>;
    static constexpr qsizetype kLimit = 4096;

    QHash<Key, int> widths_;
    QHash<Key, QStaticText> prepared_;
};

} // namespace platform::graphics
