#include "platform/graphics/Font.h"

#include <QFontInfo>

namespace platform::graphics {
namespace {

QString DefaultSansFamily() {
    // fontconfig resolves the generic alias to the desktop's sans font.
    static const QString family = [] {
        QFont font(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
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

QFont ToQFont(const FontSpec& spec) {
    QFont font(ResolveFontFamily(spec.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(spec.pixelSize > 0 ? spec.pixelSize : 12);
    font.setBold(spec.face & kBold);
    font.setItalic(spec.face & kItalic);
    font.setUnderline(spec.face & kUnderline);
    return font;
}

} // namespace platform::graphics
