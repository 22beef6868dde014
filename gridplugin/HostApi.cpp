/*
 * Wraps host functions, found by name at run time, in typed calls that can be made whether or not
 * the host offers them. KeepResolver has to run first, because Find, Slot and Lookup all go
 * through the resolver it stores and yield nullptr without one. LookUpGroupOne then fills the
 * file-level pointers in one pass, while the other wrappers each keep a function-local static
 * pointer that Slot fills on demand. Every wrapper tests its pointer before the call and otherwise
 * does nothing or returns a fixed fallback value.
 */
#include "gridplugin/HostApi.h"

namespace grid::host {

namespace {

REALResolver gResolver = nullptr;

// The cast is unchecked: F must match the signature of the host function called name, since the
// compiler cannot compare the two.
template <typename F> F Find(const char* name) {
    return gResolver ? reinterpret_cast<F>(gResolver(name)) : nullptr;
}

// A group-2 slot: filled on first use, and looked up again while the host lacks it.
template <typename F> F Slot(F& slot, const char* name) {
    // Only a found pointer ends the search. A failed lookup leaves the slot null, so the next call
    // asks the resolver again, and a function that appears later is still picked up.
    if (!slot)
        slot = Find<F>(name);
    return slot;
}

// These pointers stay null until LookUpGroupOne runs. Until then the lock and unlock wrappers do
// nothing and BuildString returns nullptr.
REALLockStringFunction gLockString = nullptr;
REALUnlockStringFunction gUnlockString = nullptr;
REALLockObjectFunction gLockObject = nullptr;
REALUnlockObjectFunction gUnlockObject = nullptr;
REALBuildStringFunction gBuildString = nullptr;
ControlFlagFunction gTabPanelVisible = nullptr;
controlActiveGetterFunction gControlActive = nullptr;
ControlActionFunction gControlRefresh = nullptr;

} // namespace

void KeepResolver(REALResolver resolver) {
    gResolver = resolver;
}

REALproc Lookup(const char* name) {
    return gResolver ? gResolver(name) : nullptr;
}

// Needs the resolver from KeepResolver; run earlier, it would store nullptr everywhere, and apart
// from gTabPanelVisible these pointers are not looked up again on use.
void LookUpGroupOne() {
    gLockString = Find<REALLockStringFunction>("REALLockString");
    gUnlockString = Find<REALUnlockStringFunction>("REALUnlockString");
    gLockObject = Find<REALLockObjectFunction>("REALLockObject");
    gUnlockObject = Find<REALUnlockObjectFunction>("REALUnlockObject");
    gBuildString = Find<REALBuildStringFunction>("REALBuildString");
    gTabPanelVisible = Find<ControlFlagFunction>("GetTabPanelVisible");
    gControlActive = Find<controlActiveGetterFunction>("controlActiveGetter");
    gControlRefresh = Find<ControlActionFunction>("RuntimeControlRefresh");
    // The drawing functions of group 1 are looked up by the drawing code that uses them.
}

// A null string is accepted and ignored, so callers can pass an optional string without testing
// it. The three wrappers below treat null in the same way.
void LockString(REALstring text) {
    if (text && gLockString)
        gLockString(text);
}

void UnlockString(REALstring text) {
    if (text && gUnlockString)
        gUnlockString(text);
}

void LockObject(REALobject object) {
    if (object && gLockObject)
        gLockObject(object);
}

void UnlockObject(REALobject object) {
    if (object && gUnlockObject)
        gUnlockObject(object);
}

// Returns nullptr when the host function was not found, so a caller has to be ready for no string
// even when length is valid.
REALstring BuildString(const char* bytes, int32_t length) {
    return gBuildString ? gBuildString(bytes, length) : nullptr;
}

// The fallback is true, unlike that of ControlVisible: when the host cannot tell, the control
// counts as lying on a visible panel.
bool TabPanelVisible(REALcontrolInstance control) {
    // Also a group-2 name: looked up again when registration did not find it.
    return Slot(gTabPanelVisible, "GetTabPanelVisible") ? gTabPanelVisible(control) : true;
}

bool ControlActive(REALcontrolInstance control) {
    return gControlActive && gControlActive(control, 0);
}

void ControlRefresh(REALcontrolInstance control) {
    if (gControlRefresh)
        gControlRefresh(control);
}

void RegisterPluginVersion(int32_t version) {
    static RegisterPluginVersionFunction slot = nullptr;
    if (Slot(slot, "RegisterPluginVersion"))
        slot(version);
}

// The fallback 0.0 is below the lowest version that PluginEntry accepts, so a host that does not
// report its version gets no classes registered.
double Version() {
    static REALGetRBVersionFunction slot = nullptr;
    return Slot(slot, "REALGetRBVersion") ? slot() : 0.0;
}

void RegisterClass(REALclassDefinition* definition) {
    static PluginRegisterClassFunction slot = nullptr;
    if (Slot(slot, "PluginRegisterClass"))
        slot(definition);
}

void RegisterControl(REALcontrol* definition) {
    static PluginRegisterControlFunction slot = nullptr;
    if (Slot(slot, "PluginRegisterControl"))
        slot(definition);
}

// The name is resolved by the host, so a class of this plug-in has to be registered before its
// reference is asked for.
REALclassRef ObjectType(const char* className) {
    static pluginObjectTypeFunction slot = nullptr;
    return Slot(slot, "pluginObjectType") ? slot(className) : nullptr;
}

REALobject CreateInstance(REALclassRef classRef) {
    static CreateInstanceFunction slot = nullptr;
    // A null classRef, such as ObjectType returns on failure, ends the test before any lookup and
    // gives nullptr.
    return classRef && Slot(slot, "CreateInstance") ? slot(classRef) : nullptr;
}

REALproc EventInstance(REALcontrolInstance control, REALevent* event) {
    static GetEventInstanceFunction slot = nullptr;
    return Slot(slot, "GetEventInstance") ? slot(control, event) : nullptr;
}

bool InRuntime() {
    static REALinRuntimeFunction slot = nullptr;
    return Slot(slot, "REALinRuntime") && slot();
}

// On false, bounds is left untouched, so the caller must test the result before reading the
// rectangle.
bool ControlBounds(REALcontrolInstance control, REALrect* bounds) {
    static GetControlBoundsFunction slot = nullptr;
    if (!Slot(slot, "GetControlBounds"))
        return false;
    slot(control, bounds);
    return true;
}

// A missing host function reads as not visible; ControlEnabled and ControlFocus likewise answer
// false.
bool ControlVisible(REALcontrolInstance control) {
    static ControlFlagFunction slot = nullptr;
    return Slot(slot, "GetControlVisible") && slot(control);
}

bool ControlEnabled(REALcontrolInstance control) {
    static ControlFlagFunction slot = nullptr;
    return Slot(slot, "REALGetControlEnabled") && slot(control);
}

void InvalidateControl(REALcontrolInstance control) {
    static ControlActionFunction slot = nullptr;
    if (Slot(slot, "REALInvalidateControl"))
        slot(control);
}

// Takes two host calls: the first finds the control's window, the second asks about that window.
// Without the second function the answer is false.
bool IsCompositedWindow(REALcontrolInstance control) {
    static getControlWindowFunction windowSlot = nullptr;
    static REALIsHIViewWindowFunction compositedSlot = nullptr;
    REALobject window = Slot(windowSlot, "getControlWindow") ? windowSlot(control) : nullptr;
    return Slot(compositedSlot, "REALIsHIViewWindow") && compositedSlot(window);
}

bool ControlFocus(REALcontrolInstance control) {
    static ControlFlagFunction slot = nullptr;
    return Slot(slot, "REALGetControlFocus") && slot(control);
}

void SetControlFocus(REALcontrolInstance control, bool focus) {
    static REALSetControlFocusFunction slot = nullptr;
    if (Slot(slot, "REALSetControlFocus"))
        slot(control, focus);
}

bool IsContextualClick() {
    static IsCMMClickFunction slot = nullptr;
    return Slot(slot, "IsCMMClick") && slot();
}

void MouseScreenPosition(int32_t* x, int32_t* y) {
    static getSystemObjectFunction systemObject = nullptr;
    static REALGetPropValueIntFunction getInt = nullptr;
    *x = 0;
    *y = 0;
    // Both functions are needed, one for the system object and one to read its properties. The
    // outputs are zeroed beforehand, so this return leaves them at 0, 0.
    if (!Slot(systemObject, "getSystemObject") || !Slot(getInt, "REALGetPropValueInt"))
        return;
    REALobject system = systemObject();
    getInt(system, "MouseX", x);
    getInt(system, "MouseY", y);
}

// Without the host function the clock stands still at 0, so differences between two readings are 0
// as well.
uint32_t TickCount() {
    static TickCountFunction slot = nullptr;
    return Slot(slot, "TickCount") ? slot() : 0;
}

uint32_t DoubleClickTime() {
    static GetDblTimeFunction slot = nullptr;
    return Slot(slot, "GetDblTime") ? slot() : 0;
}

// The fallback false means the button counts as released, so a loop that runs while StillDown is
// true ends instead of spinning forever.
bool StillDown() {
    static StillDownFunction slot = nullptr;
    return Slot(slot, "StillDown") && slot();
}

// The outputs are set before the lookup, so they hold defined values even when the host call is
// not made.
void GetMouse(int32_t* x, int32_t* y) {
    static GetMouseFunction slot = nullptr;
    *x = 0;
    *y = 0;
    if (Slot(slot, "GetMouse"))
        slot(x, y);
}

void WaitForInput() {
    static WaitForInputFunction slot = nullptr;
    if (Slot(slot, "WaitForInput"))
        slot();
}

} // namespace grid::host
