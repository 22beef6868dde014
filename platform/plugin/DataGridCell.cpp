/*
 * Forwards each cell access to a property bound in Bindings(). The methods do not test the object
 * themselves, because BoundProperty answers a null one with an empty value and drops writes to it.
 */
#include "platform/plugin/DataGridCell.h"

#include "platform/plugin/DataGridPicture.h"
#include "platform/plugin/GridBindings.h"

namespace plugin {

QString DataGridCell::Text() const {
    return Bindings().cellText.String(object_.get());
}

void DataGridCell::SetText(const QString& text) const {
    Bindings().cellText.SetString(object_.get(), text);
}

int DataGridCell::Value() const {
    return Bindings().cellValue.Integer(object_.get());
}

void DataGridCell::SetValue(int value) const {
    Bindings().cellValue.SetInteger(object_.get(), value);
}

bool DataGridCell::Checked() const {
    return Bindings().cellChecked.Boolean(object_.get());
}

// An empty picture still calls the setter, with nullptr as the value.
void DataGridCell::SetImage(const DataGridPicture& picture) const {
    Bindings().cellImage.SetObject(object_.get(), picture.Object());
}

} // namespace plugin
