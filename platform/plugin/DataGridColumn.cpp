/*
 * Reads and writes a column's properties through their bound records, leaving the empty handle to
 * BoundProperty, which reads 0 and ignores writes.
 */
#include "platform/plugin/DataGridColumn.h"

#include "platform/plugin/GridBindings.h"

namespace plugin {

// Object() returns a reference that the caller owns, so it is adopted; sharing it would leak one.
// An empty column gives nullptr here and thus an empty cell.
DataGridCell DataGridColumn::Header() const {
    return DataGridCell(ObjectRef::Adopt(Bindings().columnHeader.Object(object_.get())));
}

int DataGridColumn::Width() const {
    return Bindings().columnWidth.Integer(object_.get());
}
void DataGridColumn::SetWidth(int width) const {
    Bindings().columnWidth.SetInteger(object_.get(), width);
}
int DataGridColumn::MinWidth() const {
    return Bindings().columnMinWidth.Integer(object_.get());
}
void DataGridColumn::SetMinWidth(int width) const {
    Bindings().columnMinWidth.SetInteger(object_.get(), width);
}
int DataGridColumn::CellFactoryID() const {
    return Bindings().columnCellFactoryID.Integer(object_.get());
}
void DataGridColumn::SetCellFactoryID(int id) const {
    Bindings().columnCellFactoryID.SetInteger(object_.get(), id);
}
int DataGridColumn::Alignment() const {
    return Bindings().columnAlignment.Integer(object_.get());
}

void DataGridColumn::SetAlignment(int alignment) const {
    Bindings().columnAlignment.SetInteger(object_.get(), alignment);
}

} // namespace plugin
