/*
 * Turns a port's font description into a QFont, replacing empty and alias names by the desktop's
 * sans family, which is looked up once and then kept.
 */
#include "platform/graphics/Font.h"

#include <QFontInfo>

namespace platform::graphics {
namespace {

QString DefaultSansFamily() {
    // fontconfig resolves the generic alias to the desktop's sans font.
    static const QString family = [] {
        QFont font(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
        // QFontInfo reports the family actually matched, where QFont would return the alias it was
        // given.
        return QFontInfo(font).family();
    }();
    return family;
}

} // namespace

QString ResolveFontFamily(const QString& name) {
    if (name.isEmpty() || name.compare(QLatin1String("Geneva"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return DefaultSansFamily();
    return name;
}

QFont ToQFont(const FontSpec& wanted) {
    QFont font(ResolveFontFamily(wanted.family));
    font.setStyleHint(QFont::SansSerif);
    // QFont does not accept a pixel size of 0 or less, so such sizes become 12.
    font.setPixelSize(wanted.pixelSize > 0 ? wanted.pixelSize : 12);
    font.setBold(wanted.face & kBold);
    font.setItalic(wanted.face & kItalic);
    font.setUnderline(wanted.face & kUnderline);
    return font;
}

} // namespace platform::graphics
