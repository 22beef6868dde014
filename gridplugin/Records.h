// Small helpers for writing the definition records.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

// Erases the function's type, so the compiler cannot check it against the declaration text stored
// beside it; the two have to be kept in step by hand.
template <typename F> REALproc Proc(F* function) {
    return reinterpret_cast<REALproc>(function);
}

// Fills the place of a getter or setter in a property record with a marker value instead of a
// function.
inline REALproc ByField() {
    return REAL_ACCESS_BY_FIELD;
}

inline REALproperty Property(const char* group, const char* name, const char* type, RBWord flags,
                             REALproc getter, REALproc setter, RBWord param = 0) {
    return REALproperty{group, name, type, flags, getter, setter, param, nullptr, 0, nullptr};
}

// A run-time property of a companion class: no group, accessor functions.
inline REALproperty Accessor(const char* name, const char* type, REALproc getter, REALproc setter,
                             RBWord param = 0) {
    return Property(nullptr, name, type, 0, getter, setter, param);
}

inline REALmethodDefinition Method(REALproc function, const char* declaration, REALproc setter = nullptr) {
    // The record puts the setter before the declaration, unlike the parameters here. The trailing
    // 0 is the fourth word, which ThreeWordCopy leaves out for older hosts.
    return REALmethodDefinition{function, setter, declaration, 0};
}

// Accepts only true arrays; a pointer does not compile, so a table's count cannot silently come
// out wrong.
template <typename T, std::size_t N> constexpr RBWord CountOf(T (&)[N]) {
    return static_cast<RBWord>(N);
}

} // namespace grid
