// DataGridCell: a handle on one cell. Members that a kind lacks answer 0, false or none.
#include "gridplugin/CCheckBoxCell.h"
#include "gridplugin/CExtendedCell.h"
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CompanionData.h"
#include "gridplugin/CompanionMembers.h"
#include "gridplugin/CompanionObjects.h"
#include "gridplugin/CProgressCell.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/InnerHandles.h"

#include <new>
#include <utility>

namespace grid {

namespace {

// Gives null both when DataOf finds no cell data and when the handle is still empty, so the
// accessors below need a single test.
CCell* CellOf(REALobject self) {
    const CellHandleData* data = DataOf<CellHandleData>(self, gCellClass);
    return data ? data->cell : nullptr;
}

CExtendedCell* ExtendedOf(REALobject self) {
    CCell* cell = CellOf(self);
    // IsExtended guards the static_cast: a plain cell has no border fields, so it must come back
    // as null here.
    return cell && cell->IsExtended() ? static_cast<CExtendedCell*>(cell) : nullptr;
}

CProgressCell* ProgressOf(REALobject self) {
    CCell* cell = CellOf(self);
    // Type 2 is also the progress factory's slot in gCellFactories; the cast relies on no other
    // kind answering 2.
    return cell && cell->TypeID() == 2 ? static_cast<CProgressCell*>(cell) : nullptr;
}

// The indents and borders share accessors; the record's parameter says which field.
uint8_t* IndentField(CCell* cell, RBWord which) {
    // The numbers must match the parameters in gCellProperties: TopIndent passes 0, LeftIndent 1
    // and RightIndent 2. Any other number lands on the right indent.
    switch (which) {
    case 0:
        return &cell->topIndent;
    case 1:
        return &cell->leftIndent;
    default:
        return &cell->rightIndent;
    }
}

bool* BorderField(CExtendedCell* cell, RBWord which) {
    // Same pact with gCellProperties, but in the order left, right, top, bottom, so BorderTop
    // passes 2. Changing the order in one place alone would swap borders without a compile error.
    switch (which) {
    case 0:
        return &cell->borderLeft;
    case 1:
        return &cell->borderRight;
    case 2:
        return &cell->borderTop;
    default:
        return &cell->borderBottom;
    }
}

} // namespace

void Cell_Init(REALobject self) {
    // The host supplies raw storage of the size given in the class definition; placement new
    // starts the handle there with its default values and allocates nothing.
    new (DataOf<CellHandleData>(self, gCellClass)) CellHandleData{};
}

void Cell_Exit(REALobject self) {
    // The handle owns one reference on its cell. Swapping in null before the release means that
    // nothing reached from RemoveReference can find the cell through this handle, and a second
    // call does nothing.
    if (CCell* cell = std::exchange(DataOf<CellHandleData>(self, gCellClass)->cell, nullptr))
        cell->RemoveReference();
}

REALstring Cell_GetText(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    if (!cell)
        return nullptr;
    // The caller receives a reference of its own, so the text it holds survives a later
    // Cell_SetText or the end of the cell.
    host::LockString(cell->text);
    return cell->text;
}

void Cell_SetText(REALobject self, RBWord, REALstring value) {
    if (CCell* cell = CellOf(self))
        cell->SetString(value);
}

RBInteger Cell_GetIndent(REALobject self, RBWord which) {
    CCell* cell = CellOf(self);
    // The field is one unsigned byte, so the answer lies between 0 and 255.
    return cell ? *IndentField(cell, which) : 0;
}

void Cell_SetIndent(REALobject self, RBWord which, RBInteger value) {
    // Only the low eight bits are stored: 12 stays 12, while 300 reads back as 44 and -1 as 255.
    if (CCell* cell = CellOf(self))
        *IndentField(cell, which) = static_cast<uint8_t>(value);
}

RBInteger Cell_GetAlignment(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell ? cell->alignment : 0;
}

void Cell_SetAlignment(REALobject self, RBWord, RBInteger value) {
    // Stored as a signed byte. The value CCell::kColumnAlignment makes drawing use the column's
    // alignment instead of the cell's own.
    if (CCell* cell = CellOf(self))
        cell->alignment = static_cast<int8_t>(value);
}

RBBoolean Cell_GetBorder(REALobject self, RBWord which) {
    CExtendedCell* cell = ExtendedOf(self);
    // The null test comes first, so a plain cell answers false and BorderField is never given
    // null.
    return cell && *BorderField(cell, which);
}

void Cell_SetBorder(REALobject self, RBWord which, RBBoolean value) {
    // On a plain cell the assignment is dropped silently; the cell is not turned into an extended
    // one.
    if (CExtendedCell* cell = ExtendedOf(self))
        *BorderField(cell, which) = value;
}

RBColor Cell_GetBorderColor(REALobject self, RBWord) {
    CExtendedCell* cell = ExtendedOf(self);
    return cell ? RGBToInt(cell->borderColor) : 0;
}

void Cell_SetBorderColor(REALobject self, RBWord, RBColor value) {
    if (CExtendedCell* cell = ExtendedOf(self))
        cell->borderColor = IntToRGB(value);
}

RBInteger Cell_GetBorderWidth(REALobject self, RBWord) {
    CExtendedCell* cell = ExtendedOf(self);
    return cell ? cell->borderWidth : 0;
}

void Cell_SetBorderWidth(REALobject self, RBWord, RBInteger value) {
    // Narrowed to 16 bits. Drawing uses this one width for all four borders, as the pen size and
    // as the inset of the right and bottom lines.
    if (CExtendedCell* cell = ExtendedOf(self))
        cell->borderWidth = static_cast<int16_t>(value);
}

RBBoolean Cell_GetIsExtended(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell && cell->IsExtended();
}

REALobject Cell_GetImage(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    // The script gets a new wrapper object at each read, so two reads of Image need not give the
    // same object even though the cell's picture is unchanged.
    return cell ? NewPictureObject(cell->GetPicture()) : nullptr;
}

void Cell_SetImage(REALobject self, RBWord, REALobject picture) {
    CCell* cell = CellOf(self);
    if (!cell)
        return;
    // An object of another class holds no picture; its data is not taken for one.
    const PictureHandleData* data = DataOf<PictureHandleData>(picture, gPictureClass);
    // The dynamic_cast checks the real type of the object behind the handle. A null argument, an
    // object of another class and an empty picture handle all end as SetPicture(nullptr), unlike
    // Cell_SetStyle, which ignores such input.
    cell->SetPicture(data ? dynamic_cast<CPicture*>(static_cast<EObject*>(data->picture)) : nullptr);
}

REALobject Cell_GetStyle(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell ? NewStyleObject(cell->style.get()) : nullptr;
}

void Cell_SetStyle(REALobject self, RBWord, REALobject style) {
    CCell* cell = CellOf(self);
    const StyleHandleData* data = DataOf<StyleHandleData>(style, gStyleClass);
    CStyle* shared = data ? dynamic_cast<CStyle*>(static_cast<EObject*>(data->style)) : nullptr;
    // Without a usable style the cell keeps the one it has, so assigning none does not remove a
    // style.
    if (cell && shared)
        cell->SetStyle(shared);
}

RBInteger Cell_GetValue(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    // Goes through the cell's own GetValue, so each kind decides what its value means; no cast to
    // a kind is needed here.
    return cell ? cell->GetValue() : 0;
}

void Cell_SetValue(REALobject self, RBWord, RBInteger value) {
    if (CCell* cell = CellOf(self))
        cell->SetValue(value);
}

RBInteger Cell_GetMax(REALobject self, RBWord) {
    CProgressCell* cell = ProgressOf(self);
    // The maximum exists in progress cells alone, hence ProgressOf rather than a call on CCell.
    return cell ? cell->maximum : 0;
}

void Cell_SetMax(REALobject self, RBWord, RBInteger value) {
    // Stored as given, without comparing it with the current value; CProgressCell::Draw hands both
    // to the theme track.
    if (CProgressCell* cell = ProgressOf(self))
        cell->maximum = value;
}

RBBoolean Cell_GetEnabled(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell && cell->GetEnabled();
}

void Cell_SetEnabled(REALobject self, RBWord, RBBoolean value) {
    if (CCell* cell = CellOf(self))
        cell->SetEnabled(value);
}

RBBoolean Cell_GetChecked(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell && cell->GetChecked();
}

void Cell_SetChecked(REALobject self, RBWord, RBBoolean value) {
    if (CCell* cell = CellOf(self))
        cell->SetChecked(value);
}

RBInteger Cell_GetControlLeftIndent(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell ? cell->GetControlLeftIndent() : 0;
}

void Cell_SetControlLeftIndent(REALobject self, RBWord, RBInteger value) {
    if (CCell* cell = CellOf(self))
        cell->SetControlLeftIndent(value);
}

RBInteger Cell_GetControlTopIndent(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    return cell ? cell->GetControlTopIndent() : 0;
}

void Cell_SetControlTopIndent(REALobject self, RBWord, RBInteger value) {
    if (CCell* cell = CellOf(self))
        cell->SetControlTopIndent(value);
}

RBInteger Cell_GetFactoryType(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    // An empty handle answers 0, which is also the number of the default factory, so 0 alone does
    // not prove that there is a cell.
    return cell ? cell->TypeID() : 0;
}

REALobject Cell_GetMarker(REALobject self, RBWord) {
    CCell* cell = CellOf(self);
    if (!cell)
        return nullptr;
    // As with the text, the object is locked for the caller while the cell keeps its own hold on
    // it.
    host::LockObject(cell->marker);
    return cell->marker;
}

void Cell_SetMarker(REALobject self, RBWord, REALobject marker) {
    if (CCell* cell = CellOf(self))
        cell->SetMarker(marker);
}

void Cell_SetStyleInnerObjectPtr(REALobject self, RBInteger handle) {
    CCell* cell = CellOf(self);
    // Here 0 means no change, whereas Cell_SetPictureInnerObjectPtr takes 0 as a request to clear.
    if (!cell || handle == 0)
        return;
    // A number that finds no CStyle is ignored and the current style stays.
    if (CStyle* style = InnerHandles::Find<CStyle>(handle))
        cell->SetStyle(style);
}

void Cell_SetPictureInnerObjectPtr(REALobject self, RBInteger handle) {
    CCell* cell = CellOf(self);
    if (!cell || !cell->IsExtended())
        return;
    // 0 is handled before the lookup because it removes the picture, while a nonzero number that
    // finds nothing must leave the current picture in place.
    if (handle == 0) {
        cell->SetPicture(nullptr);
        return;
    }
    if (CPicture* picture = InnerHandles::Find<CPicture>(handle))
        cell->SetPicture(picture);
}

} // namespace grid
