/*
 * Changes and reads a selection; Set() tests for an empty handle because it calls a bound function
 * directly, while the row reads get 0 from BoundProperty.
 */
#include "platform/plugin/DataGridSelection.h"

#include "platform/plugin/GridBindings.h"

namespace plugin {

void DataGridSelection::Set(int column, int row) const {
    if (object_)
        Bindings().SelectionSet(object_.get(), column, row);
}

int DataGridSelection::FirstSelectedRow() const {
    return Bindings().firstSelectedRow.Integer(object_.get());
}

int DataGridSelection::LastSelectedRow() const {
    return Bindings().lastSelectedRow.Integer(object_.get());
}

} // namespace plugin
