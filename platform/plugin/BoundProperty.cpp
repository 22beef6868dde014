/*
 * Reads and writes one plug-in property through its REALproperty record. Each typed accessor first
 * checks the record, the object and the getter or setter it needs; if one is missing, a read gives
 * an empty value and a write is dropped. It then copies straight from or to the instance data when
 * the slot holds the by-field marker, or otherwise calls the slot as a typed function. Object
 * properties take only the calling path.
 */
#include "platform/plugin/BoundProperty.h"

#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostStrings.h"
#include "platform/plugin/PluginRefs.h"

#include <cstring>

namespace plugin {

namespace {
// Nothing checks the cast, so R has to match what the property's getter really returns.
template <typename R> R CallGetter(const REALproperty* p, REALobject object) {
    return reinterpret_cast<R (*)(REALobject, RBWord)>(p->getter)(object, p->param);
}
template <typename V> void CallSetter(const REALproperty* p, REALobject object, V value) {
    reinterpret_cast<void (*)(REALobject, RBWord, V)>(p->setter)(object, p->param, value);
}
} // namespace

// For a by-field property, param is the byte offset into the instance data; for the others it is
// an argument to the accessor. Call this only after ByFieldGet() or ByFieldSet() said yes.
char* BoundProperty::Field(REALobject object) const {
    return static_cast<char*>(InstanceData(object)) + record_->param;
}

int32_t BoundProperty::Integer(REALobject object) const {
    if (!record_ || !object || !record_->getter)
        return 0;
    if (ByFieldGet()) {
        int32_t value = 0;
        std::memcpy(&value, Field(object), sizeof value);
        return value;
    }
    return CallGetter<int32_t>(record_, object);
}

void BoundProperty::SetInteger(REALobject object, int32_t value) const {
    if (!record_ || !object || !record_->setter)
        return;
    if (ByFieldSet())
        std::memcpy(Field(object), &value, sizeof value);
    else
        CallSetter<int32_t>(record_, object, value);
}

bool BoundProperty::Boolean(REALobject object) const {
    if (!record_ || !object || !record_->getter)
        return false;
    if (ByFieldGet())
        return *Field(object) != 0;
    return CallGetter<RBBoolean>(record_, object);
}

void BoundProperty::SetBoolean(REALobject object, bool value) const {
    if (!record_ || !object || !record_->setter)
        return;
    if (ByFieldSet())
        *Field(object) = value ? 1 : 0;
    else
        CallSetter<RBBoolean>(record_, object, value);
}

QString BoundProperty::String(REALobject object) const {
    if (!record_ || !object || !record_->getter)
        return {};
    if (ByFieldGet()) {
        // This string still belongs to the field, so it is only borrowed for the conversion. The
        // getter path below receives a reference of its own and adopts it, so that it is released.
        REALstring text = nullptr;
        std::memcpy(&text, Field(object), sizeof text);
        return StringToQString(text);
    }
    const StringRef text = StringRef::Adopt(CallGetter<REALstring>(record_, object));
    return StringToQString(text.get());
}

void BoundProperty::SetString(REALobject object, const QString& value) const {
    if (!record_ || !object || !record_->setter)
        return;
    const StringRef text = StringRef::Adopt(StringFromQString(value));
    if (ByFieldSet()) {
        REALstring old = nullptr;
        std::memcpy(&old, Field(object), sizeof old);
        REALstring kept = text.get();
        // The field needs its own reference because text gives up its one on return. The old
        // string is unlocked last, once the field no longer points to it.
        LockString(kept);
        std::memcpy(Field(object), &kept, sizeof kept);
        UnlockString(old);
    } else {
        CallSetter<REALstring>(record_, object, text.get());
    }
}

REALobject BoundProperty::Object(REALobject object) const {
    // A by-field object property is answered like a missing one, since the marker in the slot must
    // not be called as a function.
    if (!record_ || !object || !record_->getter || ByFieldGet())
        return nullptr;
    return CallGetter<REALobject>(record_, object);
}

void BoundProperty::SetObject(REALobject object, REALobject value) const {
    if (!record_ || !object || !record_->setter || ByFieldSet())
        return;
    CallSetter<REALobject>(record_, object, value);
}

} // namespace plugin
