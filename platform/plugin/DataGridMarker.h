// Program-side handle on a grid cell marker. The program uses none of its members, so the
// handle only carries its reference.
#pragma once

#include "platform/plugin/PluginRefs.h"

namespace plugin {

class DataGridMarker {
public:
    DataGridMarker() = default;
    explicit DataGridMarker(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

private:
    ObjectRef object_;
};

} // namespace plugin
