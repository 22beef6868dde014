// Process-wide state of the plug-in, set once at registration and never freed: the host's
// version, the key-down result and the host's references to the companion classes.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

struct PluginGlobals {
    double hostVersion = 0.0;
    uint32_t systemEncoding = REAL_ENCODING_UTF8;
    bool keyDownResult = false;
    REALclassRef cellClass = nullptr;
    REALclassRef rowClass = nullptr;
    REALclassRef styleClass = nullptr;
    REALclassRef pictureClass = nullptr;
    REALclassRef columnClass = nullptr;
    REALclassRef selectionClass = nullptr;
    REALclassRef indexClass = nullptr;
};

PluginGlobals& Globals();

} // namespace grid
