#include "platform/plugin/HostObjects.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/PluginRefs.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace plugin {

namespace {

struct ObjectHeader {
    int referenceCount;
    const HostClass* hostClass;
    void* hostState;
};
static_assert(sizeof(ObjectHeader) <= kInstanceDataOffset);

// Marks an instance whose destructor is running, so that references taken and dropped by
// the destructor itself cannot start a second destruction.
constexpr int kDestroying = INT_MIN / 2;

int gLiveInstances = 0;

constexpr std::size_t kMinimumDataSize = 4 * sizeof(void*);

ObjectHeader* HeaderOf(REALobject object) {
    return reinterpret_cast<ObjectHeader*>(object);
}

void Destroy(REALobject object) {
    ObjectHeader* header = HeaderOf(object);
    header->referenceCount = kDestroying;
    const HostClass* cls = header->hostClass;
    if (cls->IsControl()) {
        if (cls->behaviour->destructor)
            cls->behaviour->destructor(object);
    } else if (cls->destructor) {
        reinterpret_cast<void (*)(REALobject)>(cls->destructor)(object);
    }
    if (cls->finalizer)
        cls->finalizer(object);
    --cls->liveInstances;
    --gLiveInstances;
    std::free(header);
}

} // namespace

REALobject NewInstance(const HostClass& hostClass) {
    // Every instance has at least a few zeroed words of data, so that a plug-in handed an
    // object of the wrong class reads none rather than past the end of the block.
    const std::size_t dataSize = std::max<std::size_t>(hostClass.DataSize(), kMinimumDataSize);
    void* block = std::calloc(1, kInstanceDataOffset + dataSize);
    auto* header = static_cast<ObjectHeader*>(block);
    header->referenceCount = 1;
    header->hostClass = &hostClass;
    ++hostClass.liveInstances;
    ++gLiveInstances;
    auto object = reinterpret_cast<REALobject>(block);
    if (!hostClass.IsControl() && hostClass.constructor)
        reinterpret_cast<void (*)(REALobject)>(hostClass.constructor)(object);
    return object;
}

void LockObject(REALobject object) {
    if (object)
        ++HeaderOf(object)->referenceCount;
}

void UnlockObject(REALobject object) {
    if (!object)
        return;
    ObjectHeader* header = HeaderOf(object);
    if (--header->referenceCount == 0)
        Destroy(object);
}

int ReferenceCount(REALobject object) {
    return object ? HeaderOf(object)->referenceCount : 0;
}

const HostClass* ClassOf(REALobject object) {
    return object ? HeaderOf(object)->hostClass : nullptr;
}

void* InstanceData(REALobject object) {
    return object ? reinterpret_cast<char*>(object) + kInstanceDataOffset : nullptr;
}

void* HostState(REALobject object) {
    return object ? HeaderOf(object)->hostState : nullptr;
}

void SetHostState(REALobject object, void* state) {
    HeaderOf(object)->hostState = state;
}

int LiveInstanceCount() {
    return gLiveInstances;
}

} // namespace plugin
