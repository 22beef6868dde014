/*
 * Answers widths, prepared texts and elided strings from three hash tables, computing an entry at
 * its first request and finding it there afterwards. A miss takes the same path in each table:
 * empty it if full, compute, insert. The tables fill independently, so clearing one leaves the
 * entries of the others.
 */
#include "platform/graphics/TextCache.h"

#include <QFontMetrics>
#include <QTransform>

namespace platform::graphics {

TextCache& TextCache::Instance() {
    static TextCache cache;
    return cache;
}

int TextCache::Width(const QFont& font, const QString& text) {
    const Key key{font, text};
    if (const auto found = widths_.constFind(key); found != widths_.constEnd())
        return *found;
    // Checked only after a miss, so a hit never clears: with 4096 entries stored, the next new key
    // empties the table and becomes its only entry.
    if (widths_.size() >= kLimit)
        widths_.clear();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths_.insert(key, width);
    return width;
}

const QStaticText& TextCache::Prepared(const QFont& font, const QString& text) {
    const Key key{font, text};
    if (const auto found = prepared_.constFind(key); found != prepared_.constEnd())
        return *found;
    if (prepared_.size() >= kLimit)
        prepared_.clear();
    QStaticText prepared(text);
    prepared.setTextFormat(Qt::PlainText);
    prepared.setPerformanceHint(QStaticText::AggressiveCaching);
    prepared.prepare(QTransform(), font);
    return *prepared_.insert(key, prepared);
}

QString TextCache::Elided(const QFont& font, const QString& text, int width) {
    // The width belongs to the key, since one text cut to 50 and to 80 pixels can give two
    // results.
    const std::pair<Key, int> key{{font, text}, width};
    if (const auto found = elided_.constFind(key); found != elided_.constEnd())
        return *found;
    if (elided_.size() >= kLimit)
        elided_.clear();
    return *elided_.insert(key, QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
}

} // namespace platform::graphics
