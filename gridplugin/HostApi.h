// The plug-in's only way to the host: functions looked up by name through the resolver
// that REALPluginMain received. Group-1 functions are looked up once at registration;
// group-2 functions on each use until the host offers them, answering 0, false or no
// object while it does not. The picture and graphics functions are in HostDrawing.h.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid::host {

void KeepResolver(REALResolver resolver);
void LookUpGroupOne();
// A host function by name through the kept resolver, or nullptr.
REALproc Lookup(const char* name);

// Group 1.
void LockString(REALstring text);
void UnlockString(REALstring text);
void LockObject(REALobject object);
void UnlockObject(REALobject object);
REALstring BuildString(const char* bytes, int32_t length);
bool TabPanelVisible(REALcontrolInstance control);
bool ControlActive(REALcontrolInstance control);
void ControlRefresh(REALcontrolInstance control);

// Group 2.
void RegisterPluginVersion(int32_t version);
double Version();
void RegisterClass(REALclassDefinition* definition);
void RegisterControl(REALcontrol* definition);
REALclassRef ObjectType(const char* className);
REALobject CreateInstance(REALclassRef classRef);
REALproc EventInstance(REALcontrolInstance control, REALevent* event);
bool InRuntime();
bool ControlBounds(REALcontrolInstance control, REALrect* bounds);
bool ControlVisible(REALcontrolInstance control);
bool ControlEnabled(REALcontrolInstance control);
void InvalidateControl(REALcontrolInstance control);
bool IsCompositedWindow(REALcontrolInstance control);
bool ControlFocus(REALcontrolInstance control);
void SetControlFocus(REALcontrolInstance control, bool focus);
// Whether the press being handled asks for a contextual menu.
bool IsContextualClick();
// The pointer in screen coordinates (the system object's MouseX and MouseY); 0, 0 without a host.
void MouseScreenPosition(int32_t* x, int32_t* y);
// The clock and the user's double-click time, in ticks (sixtieths of a second).
uint32_t TickCount();
uint32_t DoubleClickTime();
// For press-tracking loops: whether the button is still held, the pointer in window coordinates,
// and a wait that lets the host handle events between two polls.
bool StillDown();
void GetMouse(int32_t* x, int32_t* y);
void WaitForInput();

} // namespace grid::host
