// Host objects: zero-filled instances with a reference count, the class they belong to and
// the plug-in's instance data at a fixed offset. The last reference runs the class's
// destructor and frees the instance.
#pragma once

#include "pluginabi/PluginABI.h"

#include <cstddef>

namespace plugin {

class HostClass;

// Where the instance data starts inside every instance; written into each class record's
// host word at registration.
constexpr std::size_t kInstanceDataOffset = 32;

// A new instance holding one reference for the caller; the class's data constructor has run.
REALobject NewInstance(const HostClass& hostClass);

int ReferenceCount(REALobject object);
const HostClass* ClassOf(REALobject object);
void* InstanceData(REALobject object);
void* HostState(REALobject object);
void SetHostState(REALobject object, void* state);

// Number of instances alive in the whole process, of any class.
int LiveInstanceCount();

} // namespace plugin
