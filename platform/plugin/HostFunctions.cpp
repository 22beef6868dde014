/*
 * Adapts the plug-in's C calls to the host's own objects, mostly as thin forwards. Registration
 * calls go to the library that RegisteringLibrary gives and do nothing when there is none. Control
 * queries read the ControlState found by StateOf, and focus and redraw requests pass through
 * callbacks in that state when these are set. Pointer, clock and wait calls go to plugin::input.
 */
#include "platform/plugin/HostFunctions.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostControls.h"
#include "platform/plugin/HostInput.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostSettings.h"
#include "platform/plugin/HostStrings.h"
#include "platform/plugin/HostValues.h"
#include "platform/plugin/PluginLibrary.h"
#include "platform/plugin/PluginRefs.h"

#include <cstring>

namespace plugin::host {

void LockString(REALstring text) {
    // The qualified name is needed here and in the forwards below: plain LockString would be this
    // function itself and recurse without end.
    plugin::LockString(text);
}
void UnlockString(REALstring text) {
    plugin::UnlockString(text);
}
void LockObject(REALobject object) {
    plugin::LockObject(object);
}
void UnlockObject(REALobject object) {
    plugin::UnlockObject(object);
}
REALstring BuildString(const char* bytes, int32_t length) {
    return plugin::BuildString(bytes, length);
}

void RegisterPluginVersion(int32_t version) {
    if (PluginLibrary* library = RegisteringLibrary())
        library->announcedVersion = version;
}

double GetVersion() {
    return CurrentHostSettings().version;
}

void RegisterClass(REALclassDefinition* definition) {
    if (PluginLibrary* library = RegisteringLibrary())
        library->RegisterClass(definition);
}

void RegisterControl(REALcontrol* definition) {
    if (PluginLibrary* library = RegisteringLibrary())
        library->RegisterControl(definition);
}

REALclassRef ObjectType(const char* className) {
    // Names are looked up through the registering library, so the answer is nullptr while none is
    // registering.
    PluginLibrary* library = RegisteringLibrary();
    if (!library || !className)
        return nullptr;
    return reinterpret_cast<REALclassRef>(const_cast<HostClass*>(library->FindClass(className)));
}

REALobject CreateInstance(REALclassRef classRef) {
    if (!classRef)
        return nullptr;
    const auto* cls = reinterpret_cast<const HostClass*>(classRef);
    // A control has to go through CreateControl, which attaches its ControlState and runs the
    // behaviour's constructor; NewInstance alone does neither.
    return cls->IsControl() ? CreateControl(*cls) : NewInstance(*cls);
}

REALproc GetEventInstance(REALcontrolInstance control, REALevent* event) {
    ControlState* state = StateOf(control);
    // forSystemUse holds the event's index plus one: 3 reads handler 2, while 0 or less means no
    // index and gives no handler.
    if (!state || !event || event->forSystemUse <= 0)
        return nullptr;
    return state->Handler(static_cast<int>(event->forSystemUse - 1));
}

RBBoolean InRuntime() {
    return CurrentHostSettings().inRuntime;
}

void GetControlBounds(REALcontrolInstance control, REALrect* bounds) {
    // For an object without control state the caller's rectangle is left as it was.
    ControlState* state = StateOf(control);
    if (state && bounds)
        *bounds = state->bounds;
}

RBBoolean GetControlVisible(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    return state && state->visible;
}

RBBoolean GetControlEnabled(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    return state && state->enabled;
}

RBBoolean GetTabPanelVisible(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    // Without control state the page counts as shown, unlike the visible and enabled queries,
    // which then answer false.
    return !state || state->tabPageShown;
}

RBBoolean GetControlFocus(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    return state && state->focus;
}

RBBoolean ControlActive(REALcontrolInstance control, RBWord) {
    ControlState* state = StateOf(control);
    return state && state->windowActive;
}

void SetControlFocus(REALcontrolInstance control, RBBoolean focus) {
    // Without a setFocus callback the flag is stored directly, so GetControlFocus sees it at once.
    ControlState* state = StateOf(control);
    if (!state)
        return;
    if (state->setFocus)
        state->setFocus(focus); // the widget's focus events tell the control
    else
        state->focus = focus;
}

// Both count the request and hand it to the widget hosting the control, if any.
void RuntimeControlRefresh(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    if (!state)
        return;
    // Counted before the callback is checked, so requests made with no widget attached are
    // included.
    ++state->refreshRequests;
    if (state->refreshNow)
        state->refreshNow();
}

void InvalidateControl(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    if (!state)
        return;
    ++state->invalidations;
    if (state->invalidate)
        state->invalidate();
}

REALobject GetControlWindow(REALcontrolInstance) {
    return nullptr;
}

void* GetWindowHandle(REALobject) {
    return nullptr;
}

RBBoolean IsHIViewWindow(REALobject) {
    // One host setting answers for all windows; the argument is not read.
    return CurrentHostSettings().compositedWindows;
}

RBBoolean GetPropValueInt(REALobject object, const char* name, int32_t* value) {
    // MouseX and MouseY of the system object are the only properties answered; otherwise value
    // stays untouched and the result is false.
    if (object != SystemObject() || !name || !value)
        return false;
    if (std::strcmp(name, "MouseX") == 0) {
        *value = input::Pointer().screen.x();
        return true;
    }
    if (std::strcmp(name, "MouseY") == 0) {
        *value = input::Pointer().screen.y();
        return true;
    }
    return false;
}

REALobject GetSystemObject() {
    return SystemObject();
}

RBBoolean IsCMMClick() {
    return input::Pointer().contextualClick;
}

uint32_t TickCount() {
    return input::TickCount();
}

uint32_t GetDblTime() {
    return input::DoubleClickTicks();
}

RBBoolean StillDown() {
    // A loop polling this must call WaitForInput between polls, since that is where the release
    // gets noticed.
    return input::Pointer().buttonDown;
}

void GetMouse(int32_t* x, int32_t* y) {
    // These are window coordinates, while MouseX and MouseY above are screen coordinates. Either
    // argument may be null to skip it.
    const QPoint p = input::Pointer().window;
    if (x)
        *x = p.x();
    if (y)
        *y = p.y();
}

void WaitForInput() {
    input::WaitForInput();
}

} // namespace plugin::host
