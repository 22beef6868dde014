/*
 * Manages the references a plain cell holds on its text, style and marker, so that each one taken
 * is given back.
 */
#include "gridplugin/CCell.h"

#include "gridplugin/HostApi.h"

namespace grid {

CCell::CCell(REALstring newText, CStyle* newStyle) : text(newText), style(Ref<CStyle>::Share(newStyle)) {
    host::LockString(text);
}

CCell::~CCell() {
    host::UnlockString(text);
    host::UnlockObject(marker);
}

void CCell::SetString(REALstring newText) {
    // Locked before the old one is unlocked, so setting the same string again cannot drop its last
    // reference in between.
    host::LockString(newText);
    host::UnlockString(text);
    text = newText;
}

void CCell::SetStyle(CStyle* newStyle) {
    style = Ref<CStyle>::Share(newStyle);
}

void CCell::SetMarker(REALobject newMarker) {
    host::LockObject(newMarker);
    host::UnlockObject(marker);
    marker = newMarker;
}

void CCell::CopyLayoutFrom(const CCell& templ) {
    SetStyle(templ.style.get());
    alignment = templ.alignment;
    leftIndent = templ.leftIndent;
    topIndent = templ.topIndent;
    rightIndent = templ.rightIndent;
    columnSpan = templ.columnSpan;
    SetMarker(templ.marker);
}

} // namespace grid
