// The C functions behind the resolver's names (see Resolver.h); those of pictures and
// graphics are in HostGraphics.h. Only the resolver and the
// tests refer to them directly.
#pragma once

#include "pluginabi/PluginABI.h"

namespace plugin::host {

void LockString(REALstring text);
void UnlockString(REALstring text);
void LockObject(REALobject object);
void UnlockObject(REALobject object);
REALstring BuildString(const char* bytes, int32_t length);
void RegisterPluginVersion(int32_t version);
double GetVersion();
void RegisterClass(REALclassDefinition* definition);
void RegisterControl(REALcontrol* definition);
REALclassRef ObjectType(const char* className);
REALobject CreateInstance(REALclassRef classRef);
REALproc GetEventInstance(REALcontrolInstance control, REALevent* event);
RBBoolean InRuntime();
void GetControlBounds(REALcontrolInstance control, REALrect* bounds);
RBBoolean GetControlVisible(REALcontrolInstance control);
RBBoolean GetControlEnabled(REALcontrolInstance control);
RBBoolean GetTabPanelVisible(REALcontrolInstance control);
RBBoolean GetControlFocus(REALcontrolInstance control);
RBBoolean ControlActive(REALcontrolInstance control, RBWord param);
void SetControlFocus(REALcontrolInstance control, RBBoolean focus);
void RuntimeControlRefresh(REALcontrolInstance control);
void InvalidateControl(REALcontrolInstance control);
REALobject GetControlWindow(REALcontrolInstance control);
void* GetWindowHandle(REALobject window);
RBBoolean IsHIViewWindow(REALobject window);
RBBoolean GetPropValueInt(REALobject object, const char* name, int32_t* value);
REALobject GetSystemObject();
RBBoolean IsCMMClick();
// The clock, the double-click time (both in ticks) and the pointer in window coordinates, for
// double-click detection and press-tracking loops; WaitForInput pumps events between polls.
uint32_t TickCount();
uint32_t GetDblTime();
RBBoolean StillDown();
void GetMouse(int32_t* x, int32_t* y);
void WaitForInput();

} // namespace plugin::host
