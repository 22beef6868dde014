// Program-side grid picture: a picture with the offsets at which a cell draws it. Holds
// one reference on the plug-in's DataGridPicture object.
#pragma once

#include "platform/plugin/PluginRefs.h"

#include <QImage>

namespace plugin {

class DataGridPicture {
public:
    DataGridPicture() = default;
    // Left is kept in 16 bits and top in 8 bits by the plug-in; a null image is allowed.
    DataGridPicture(const QImage& image, int left, int top);
    explicit DataGridPicture(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

private:
    ObjectRef object_;
};

} // namespace plugin
