// Program-side handle on a list of row numbers (a DataGridIndex snapshot).
#pragma once

#include "platform/plugin/PluginRefs.h"

namespace plugin {

class DataGridIndex {
public:
    DataGridIndex() = default;
    explicit DataGridIndex(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }
    int Count() const;
    int Item(int n) const; // from 1; 0 outside the list

private:
    ObjectRef object_;
};

} // namespace plugin
