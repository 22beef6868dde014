// DataGridStyle, DataGridPicture and DataGridMarker.
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CompanionData.h"
#include "gridplugin/CompanionMembers.h"
#include "gridplugin/CPicture.h"
#include "gridplugin/CStyle.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/InnerHandles.h"

#include <new>
#include <utility>

namespace grid {

namespace {

constexpr RBColor kDefaultMarkerColour = 0xDD0806;
// The placement that the two shorter marker constructors use.
constexpr uint8_t kTopRight = 3;

StyleHandleData* StyleData(REALobject self) {
    return DataOf<StyleHandleData>(self, gStyleClass);
}

// Null until a constructor has given the instance a style. The property getters then answer a
// neutral value and the setters drop the value.
CStyle* StyleOf(REALobject self) {
    const StyleHandleData* data = StyleData(self);
    return data ? data->style : nullptr;
}

// A constructor makes a new, unshared style for the instance, replacing one it held.
void HoldNewStyle(REALobject self, CStyle* style) {
    // The instance takes over the reference that comes with the new style, so none is added here.
    // The field is switched before the old style is released and so never points at a released
    // one. Passing null only lets go of the old style, which is how Style_Exit uses it.
    StyleHandleData* data = StyleData(self);
    if (CStyle* old = std::exchange(data->style, style))
        old->RemoveReference();
}

PictureHandleData* PictureData(REALobject self) {
    return DataOf<PictureHandleData>(self, gPictureClass);
}

// Null until a constructor has run, as with StyleOf; the getters below rely on this check.
CPicture* PictureOf(REALobject self) {
    const PictureHandleData* data = PictureData(self);
    return data ? data->picture : nullptr;
}

// Works as HoldNewStyle does: it takes over the new picture's reference, releases the old one, and
// with null only releases.
void HoldNewPicture(REALobject self, CPicture* picture) {
    if (CPicture* old = std::exchange(PictureData(self)->picture, picture))
        old->RemoveReference();
}

MarkerData* MarkerOf(REALobject self) {
    return DataOf<MarkerData>(self, gMarkerClass);
}

} // namespace

void Style_Exit(REALobject self) {
    HoldNewStyle(self, nullptr);
}

// The size is kept in 16 bits, so a value outside -32768 to 32767 wraps: 70000 becomes 4464. The
// text colour starts as 0, which is black.
void Style_Constructor(REALobject self, REALstring fontName, RBInteger fontSize) {
    HoldNewStyle(self, new CStyle(fontName, static_cast<int16_t>(fontSize), 0));
}

void Style_Constructor3(REALobject self, REALstring fontName, RBInteger fontSize, RBColor textColor) {
    HoldNewStyle(self, new CStyle(fontName, static_cast<int16_t>(fontSize), textColor));
}

// Only the font name and size come from the base. The text colour starts again at 0, and the
// base's bold, italic, underline and background settings are not passed on.
void Style_ConstructorFrom(REALobject self, REALobject baseStyle) {
    // A nil base, or a base whose constructor never ran, leaves this style empty.
    const CStyle* base = StyleOf(baseStyle);
    if (!base)
        return;
    // The new style is built before the old one is released, so the base may be this same
    // instance.
    HoldNewStyle(self, new CStyle(base->fontName, base->fontSize, 0));
}

void Style_Mutate(REALobject self) {
    if (CStyle* style = StyleOf(self))
        style->ReconstructStyle();
}

// The caller receives a reference of its own, so the string is locked before it is returned.
// Without that, the caller's release would use up the reference the style holds.
REALstring Style_GetFontName(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    if (!style)
        return nullptr;
    host::LockString(style->fontName);
    return style->fontName;
}

void Style_SetFontName(REALobject self, RBWord, REALstring value) {
    if (CStyle* style = StyleOf(self))
        style->SetFontName(value);
}

RBInteger Style_GetFontSize(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    return style ? style->fontSize : 0;
}

// Narrowed to 16 bits in the same way as in the constructors.
void Style_SetFontSize(REALobject self, RBWord, RBInteger value) {
    if (CStyle* style = StyleOf(self))
        style->fontSize = static_cast<int16_t>(value);
}

RBBoolean Style_GetFontBold(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    return style && style->bold;
}

void Style_SetFontBold(REALobject self, RBWord, RBBoolean value) {
    if (CStyle* style = StyleOf(self))
        style->bold = value;
}

RBBoolean Style_GetFontItalic(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    return style && style->italic;
}

void Style_SetFontItalic(REALobject self, RBWord, RBBoolean value) {
    if (CStyle* style = StyleOf(self))
        style->italic = value;
}

RBBoolean Style_GetFontUnderline(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    return style && style->underline;
}

void Style_SetFontUnderline(REALobject self, RBWord, RBBoolean value) {
    if (CStyle* style = StyleOf(self))
        style->underline = value;
}

// The style keeps its colour as an RGBColor, so it is converted on the way out and, in the setter,
// on the way in.
RBColor Style_GetTextColor(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    return style ? RGBToInt(style->textColor) : 0;
}

void Style_SetTextColor(REALobject self, RBWord, RBColor value) {
    if (CStyle* style = StyleOf(self))
        style->SetTextColor(value);
}

// Gives out a handle from InnerHandles, not the style's address. HandleOf is also called when
// there is no style, with a null pointer.
RBInteger Style_GetInnerObjectPtr(REALobject self, RBWord) {
    return InnerHandles::HandleOf(StyleOf(self));
}

// White stands for having no background colour, so a white background looks the same here.
// Style_GetHasBackColor tells the two apart.
RBColor Style_GetBackColor(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    if (!style || !style->hasBackColor)
        return 0xFFFFFF;
    return RGBToInt(style->backColor);
}

// Setting a colour also switches the background on, so the owner need not set the flag as well.
void Style_SetBackColor(REALobject self, RBWord, RBColor value) {
    if (CStyle* style = StyleOf(self)) {
        style->hasBackColor = true;
        style->backColor = IntToRGB(value);
    }
}

RBBoolean Style_GetHasBackColor(REALobject self, RBWord) {
    CStyle* style = StyleOf(self);
    return style && style->hasBackColor;
}

// Only the flag changes. The stored colour stays, so switching the background off and on again
// brings the earlier colour back.
void Style_SetHasBackColor(REALobject self, RBWord, RBBoolean value) {
    if (CStyle* style = StyleOf(self))
        style->hasBackColor = value;
}

// Builds the data in the instance's own memory, so that the first HoldNewPicture finds a properly
// initialised field to exchange.
void Picture_Init(REALobject self) {
    new (PictureData(self)) PictureHandleData{};
}

void Picture_Exit(REALobject self) {
    HoldNewPicture(self, nullptr);
}

void Picture_Constructor(REALobject self, REALpicture picture) {
    HoldNewPicture(self, new CPicture(picture));
}

// The left offset is cut to 16 bits and the top offset to 8, both unsigned: a top of 300 becomes
// 44. The range for top is therefore 0 to 255.
void Picture_Constructor3(REALobject self, REALpicture picture, RBInteger left, RBInteger top) {
    HoldNewPicture(self, new CPicture(picture, static_cast<uint16_t>(left), static_cast<uint8_t>(top)));
}

// Locked for the caller, who gets a reference of its own beside the one the CPicture keeps.
REALpicture Picture_GetPicture(REALobject self, RBWord) {
    CPicture* picture = PictureOf(self);
    if (!picture)
        return nullptr;
    host::LockObject(picture->picture);
    return picture->picture;
}

RBInteger Picture_GetLeft(REALobject self, RBWord) {
    CPicture* picture = PictureOf(self);
    return picture ? picture->leftOffset : 0;
}

RBInteger Picture_GetTop(REALobject self, RBWord) {
    CPicture* picture = PictureOf(self);
    return picture ? picture->topOffset : 0;
}

RBInteger Picture_GetInnerObjectPtr(REALobject self, RBWord) {
    return InnerHandles::HandleOf(PictureOf(self));
}

// The shorter constructors fill in defaults and pass on to Marker_Constructor2, the one place
// where a marker's fields are first set.
void Marker_Constructor(REALobject self) {
    Marker_Constructor2(self, kDefaultMarkerColour, kTopRight);
}

void Marker_Constructor1(REALobject self, RBColor colour) {
    Marker_Constructor2(self, colour, kTopRight);
}

// The placement is kept in one byte, so 256 would be stored as 0; Marker_SetPlacement narrows in
// the same way.
void Marker_Constructor2(REALobject self, RBColor colour, RBInteger placement) {
    MarkerData* marker = MarkerOf(self);
    marker->markerColor = colour;
    marker->placement = static_cast<uint8_t>(placement);
}

RBInteger Marker_GetPlacement(REALobject self, RBWord) {
    return MarkerOf(self)->placement;
}

void Marker_SetPlacement(REALobject self, RBWord, RBInteger value) {
    MarkerOf(self)->placement = static_cast<uint8_t>(value);
}

} // namespace grid
