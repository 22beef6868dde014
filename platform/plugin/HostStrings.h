// Host strings: reference-counted byte strings with an encoding, as the plug-in sees them
// through PluginABI.h. Functions answering a REALstring hand the caller one reference.
#pragma once

#include "pluginabi/PluginABI.h"

#include <QString>

namespace plugin {

// A new string of `length` bytes (a negative length takes the bytes up to their zero).
REALstring BuildString(const char* bytes, int32_t length);
REALstring StringFromQString(const QString& text);
// The text of a borrowed string; an absent string is empty.
QString StringToQString(REALstring text);

int LiveStringCount();

} // namespace plugin
