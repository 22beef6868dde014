// A property of a plug-in class bound by name, read and written the way its record says:
// through the accessor functions, or directly in the instance data when it is accessed by
// field. Values that are strings or objects come back as the caller's own reference.
#pragma once

#include "pluginabi/PluginABI.h"

#include <QString>

namespace plugin {

class BoundProperty {
public:
    BoundProperty() = default;
    explicit BoundProperty(const REALproperty* record) : record_(record) {}

    explicit operator bool() const { return record_ != nullptr; }
    const REALproperty* Record() const { return record_; }

    int32_t Integer(REALobject object) const;
    void SetInteger(REALobject object, int32_t value) const;
    bool Boolean(REALobject object) const;
    void SetBoolean(REALobject object, bool value) const;
    QString String(REALobject object) const;
    void SetString(REALobject object, const QString& value) const;
    REALobject Object(REALobject object) const; // the caller's reference, or nullptr
    void SetObject(REALobject object, REALobject value) const;

private:
    bool ByFieldGet() const { return record_->getter == REAL_ACCESS_BY_FIELD; }
    bool ByFieldSet() const { return record_->setter == REAL_ACCESS_BY_FIELD; }
    char* Field(REALobject object) const;

    const REALproperty* record_ = nullptr;
};

} // namespace plugin
