// The definition records this plug-in hands to the host, and how to reach the instance
// data inside an instance (the host writes its place into each record at registration).
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

extern REALclassDefinition gIndexClass;
extern REALclassDefinition gPictureClass;
extern REALclassDefinition gStyleClass;
extern REALclassDefinition gMarkerClass;
extern REALclassDefinition gCellClass;
extern REALclassDefinition gRowClass;
extern REALclassDefinition gSelectionClass;
extern REALclassDefinition gColumnClass;
extern REALcontrol gGridControl;

template <typename T> T* DataOf(REALobject object, const REALclassDefinition& definition) {
    return object ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + definition.forSystemUse) : nullptr;
}

template <typename T> T* DataOf(REALobject object, const REALcontrol& definition) {
    return object ? reinterpret_cast<T*>(reinterpret_cast<char*>(object) + definition.forSystemUse) : nullptr;
}

} // namespace grid
