// Program-side handle on one grid cell (a DataGridCell of the grid plug-in). Holds one
// reference on the plug-in's object; an empty handle answers empty values and ignores writes.
#pragma once

#include "platform/plugin/PluginRefs.h"

#include <QString>

namespace plugin {

class DataGridPicture;

class DataGridCell {
public:
    DataGridCell() = default;
    explicit DataGridCell(ObjectRef object) : object_(std::move(object)) {}

    bool IsNull() const { return !object_; }
    REALobject Object() const { return object_.get(); }

    QString Text() const;
    void SetText(const QString& text) const;
    int Value() const;
    void SetValue(int value) const;
    bool Checked() const;
    void SetImage(const DataGridPicture& picture) const;

private:
    ObjectRef object_;
};

} // namespace plugin
