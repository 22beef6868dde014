/*
 * Keeps a text style's font name, colour and font number in step: the constructor takes a
 * reference on the name before looking its number up, and the destructor gives that reference
 * back.
 */
#include "gridplugin/CStyle.h"

#include "gridplugin/FontRegistry.h"
#include "gridplugin/HostApi.h"

namespace grid {

CStyle::CStyle(REALstring name, int16_t size, int32_t colour)
    : fontName(name), fontSize(size), backColor(IntToRGB(-1)) {
    host::LockString(fontName);
    SetTextColor(colour);
    ReconstructStyle();
}

CStyle::~CStyle() {
    host::UnlockString(fontName);
}

void CStyle::SetTextColor(int32_t colour) {
    textColor = IntToRGB(colour);
    // Channels run from 0 to 65535, so 65535 becomes 1.0 and 0 stays 0.0.
    textColorFractions[0] = static_cast<float>(textColor.red / 65535.0);
    textColorFractions[1] = static_cast<float>(textColor.green / 65535.0);
    textColorFractions[2] = static_cast<float>(textColor.blue / 65535.0);
}

void CStyle::ReconstructStyle() {
    fontNumber = FontRegistry::NumberOf(fontName);
}

void CStyle::SetFontName(REALstring name) {
    // Locking the new name before releasing the old one keeps the string alive when both are the
    // same. fontNumber still belongs to the old name until ReconstructStyle runs.
    host::LockString(name);
    host::UnlockString(fontName);
    fontName = name;
}

} // namespace grid
