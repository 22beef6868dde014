// Program-side handle on a grid text style. The program hands styles on without reading
// them, so the handle only carries its reference.
#pragma once

#include "platform/plugin/PluginRefs.h"

namespace plugin {

class DataGridStyle {
public:
    DataGridStyle() = default;
    explicit DataGridStyle(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

private:
    ObjectRef object_;
};

} // namespace plugin
