// Program-side handle on one grid row. Holds one reference on the plug-in's object; the
// row handed to RequestRowData is valid only while the event runs.
#pragma once

#include "platform/plugin/DataGridCell.h"
#include "platform/plugin/PluginRefs.h"

#include <QString>
#include <QVariant>

namespace plugin {

class DataGridRow {
public:
    DataGridRow() = default;
    explicit DataGridRow(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

    // Columns count from 1; below 1 the answers are empty and writes are ignored.
    DataGridCell Cell(int x) const;
    DataGridCell WritableCell(int x) const;
    QString CellText(int x) const;
    void CellText(int x, const QString& text) const;
    QVariant ItemData() const;
    void SetItemData(const QVariant& value) const;

private:
    ObjectRef object_;
};

} // namespace plugin
