// Host-side RAII holders for the reference-counted values that cross the plug-in boundary.
// Each holder owns exactly one reference and gives it back when it dies.
#pragma once

#include "pluginabi/PluginABI.h"

#include <utility>

namespace plugin {

void LockObject(REALobject object);
void UnlockObject(REALobject object);
void LockString(REALstring text);
void UnlockString(REALstring text);

// One reference on a host object. Adopt() takes over a reference the caller already holds.
class ObjectRef {
public:
    ObjectRef() = default;
    static ObjectRef Adopt(REALobject object) { return ObjectRef(object); }
    static ObjectRef Share(REALobject object) {
        LockObject(object);
        return ObjectRef(object);
    }
    ObjectRef(const ObjectRef& other) : object_(other.object_) { LockObject(object_); }
    ObjectRef(ObjectRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ObjectRef& operator=(ObjectRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ObjectRef() { UnlockObject(object_); }

    REALobject get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    REALobject Release() { return std::exchange(object_, nullptr); }

private:
    explicit ObjectRef(REALobject object) : object_(object) {}
    REALobject object_ = nullptr;
};

// One reference on a host string.
class StringRef {
public:
    StringRef() = default;
    static StringRef Adopt(REALstring text) { return StringRef(text); }
    StringRef(const StringRef& other) : text_(other.text_) { LockString(text_); }
    StringRef(StringRef&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    StringRef& operator=(StringRef other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~StringRef() { UnlockString(text_); }

    REALstring get() const { return text_; }
    explicit operator bool() const { return text_ != nullptr; }

private:
    explicit StringRef(REALstring text) : text_(text) {}
    REALstring text_ = nullptr;
};

} // namespace plugin
