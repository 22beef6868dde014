/*
 * Reaches a row's cells, texts and item data through the grid's bindings. Methods that call a
 * bound function directly test the object first, while ItemData() leaves that to BoundProperty.
 */
#include "platform/plugin/DataGridRow.h"

#include "platform/plugin/GridBindings.h"
#include "platform/plugin/HostStrings.h"
#include "platform/plugin/HostValues.h"

namespace plugin {

DataGridCell DataGridRow::Cell(int x) const {
    if (!object_)
        return {};
    return DataGridCell(ObjectRef::Adopt(Bindings().RowCell(object_.get(), x)));
}

DataGridCell DataGridRow::WritableCell(int x) const {
    if (!object_)
        return {};
    return DataGridCell(ObjectRef::Adopt(Bindings().RowWritableCell(object_.get(), x)));
}

QString DataGridRow::CellText(int x) const {
    if (!object_)
        return {};
    // The returned string is the caller's reference; adopting it releases it after the conversion.
    const StringRef text = StringRef::Adopt(Bindings().RowCellText(object_.get(), x));
    return StringToQString(text.get());
}

void DataGridRow::CellText(int x, const QString& text) const {
    if (!object_)
        return;
    const StringRef value = StringRef::Adopt(StringFromQString(text));
    Bindings().RowSetCellText(object_.get(), x, value.get());
}

QVariant DataGridRow::ItemData() const {
    const ObjectRef value = ObjectRef::Adopt(Bindings().rowItemData.Object(object_.get()));
    return VariantValue(value.get());
}

void DataGridRow::SetItemData(const QVariant& value) const {
    if (!object_)
        return;
    // An invalid QVariant is stored as nullptr, which clears the item data. Otherwise held owns
    // the new variant until the setter has returned, then releases this side's reference.
    const ObjectRef held = value.isValid() ? ObjectRef::Adopt(NewVariant(value)) : ObjectRef();
    Bindings().rowItemData.SetObject(object_.get(), held.get());
}

} // namespace plugin
