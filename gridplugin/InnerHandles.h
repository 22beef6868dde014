// Numbers handed to the program in place of inner-object pointers (InnerObjectPtr). A
// number stays valid while its object lives; a number that names no live object, or an
// object of another kind, is refused when it comes back.
#pragma once

#include "gridplugin/EObject.h"

#include <cstdint>

namespace grid {

class InnerHandles {
public:
    // The object's number, given on first request.
    static int32_t HandleOf(EObject* object);
    // The live object of the given kind that the number names, or nullptr.
    template <typename T> static T* Find(int32_t handle) { return dynamic_cast<T*>(Lookup(handle)); }
    static void Forget(EObject* object);

private:
    static EObject* Lookup(int32_t handle);
};

} // namespace grid
