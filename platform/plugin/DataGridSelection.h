// Program-side handle on a grid's selection at the time it was asked for. Holds one
// reference on the plug-in's object.
#pragma once

#include "platform/plugin/PluginRefs.h"

namespace plugin {

class DataGridSelection {
public:
    DataGridSelection() = default;
    explicit DataGridSelection(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

    // Selects one cell (its row in whole-row mode); raises SelectionChanged when it changed.
    void Set(int column, int row) const;
    int FirstSelectedRow() const; // 0 when nothing is selected
    int LastSelectedRow() const;

private:
    ObjectRef object_;
};

} // namespace plugin
