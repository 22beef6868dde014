// Program-side handle on one grid column. Holds one reference on the plug-in's object.
#pragma once

#include "platform/plugin/DataGridCell.h"
#include "platform/plugin/PluginRefs.h"

namespace plugin {

class DataGridColumn {
public:
    DataGridColumn() = default;
    explicit DataGridColumn(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

    // A new handle on the column's header cell (its Text is the caption).
    DataGridCell Header() const;
    int Width() const;
    void SetWidth(int width) const;
    int MinWidth() const;
    void SetMinWidth(int width) const;
    int CellFactoryID() const;
    void SetCellFactoryID(int id) const;
    int Alignment() const;
    void SetAlignment(int alignment) const;

private:
    ObjectRef object_;
};

} // namespace plugin
