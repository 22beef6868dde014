#pragma once

// Fonts of a port: a family name, a size in pixels (points at 72 dpi) and a face.
// "Geneva" and "System" stand for the desktop's default sans font. Plain values.
#include "platform/graphics/GraphicsExport.h"

#include <QFont>
#include <QString>

namespace platform::graphics {

// Face bits, combinable: bold 1, italic 2, underline 4.
enum FontFace : int { kPlain = 0, kBold = 1, kItalic = 2, kUnderline = 4 };

struct FontSpec {
    QString family;
    int pixelSize = 12;
    int face = kPlain;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The family that drawing will use for a name: the default sans family for "Geneva", "System" and
// an empty name, the name itself otherwise (fontconfig substitutes what it lacks).
VANTREL_GRAPHICS_EXPORT QString ResolveFontFamily(const QString& name);

VANTREL_GRAPHICS_EXPORT QFont ToQFont(const FontSpec& wanted);

} // namespace platform::graphics
