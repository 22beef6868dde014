/*
 * Answers a plug-in's lookup of a host function by name with an untyped pointer from a fixed
 * table. ResolveHostFunction first asks whether the name is required, then whether it is withheld,
 * and only then reads the table. The required names are a list of their own beside the table, so a
 * required function needs an entry in both. Both are built at first use and stay constant; only
 * the set of withheld names can change between lookups.
 */
#include "platform/plugin/Resolver.h"

#include "platform/plugin/HostFunctions.h"
#include "platform/plugin/HostGraphics.h"
#include "platform/plugin/HostSettings.h"

#include <algorithm>
#include <map>

namespace plugin {

namespace {

// Drops the signature so that functions of different types fit into one table. The plug-in has to
// cast the pointer back to the function's real type before calling it, and no compiler check links
// the two sides: changing the parameters of a host function means changing the plug-in's
// declaration too. F is deduced from the argument, so an overloaded host function would not
// compile here.
template <typename F> REALproc Proc(F* function) {
    return reinterpret_cast<REALproc>(function);
}

// Names the plug-in looks up once at registration and relies on.
const std::vector<std::string>& RequiredNames() {
    // The spelling must match the table's key exactly. A name listed here but absent from the
    // table would still resolve to nullptr, since this list only overrides withholding.
    static const std::vector<std::string> names = {"REALLockString",
                                                   "REALUnlockString",
                                                   "REALLockObject",
                                                   "REALUnlockObject",
                                                   "REALBuildString",
                                                   "drawPicturePrimitive",
                                                   "pictureTransparentGetter",
                                                   "lockPictureDescription",
                                                   "unlockPictureDescription",
                                                   "RuntimeGraphicsDrawPicture",
                                                   "pluginPictureGraphicsGetter",
                                                   "graphicsUseOldRendererSetter",
                                                   "graphicsForeColorSetter",
                                                   "RuntimeGraphicsFillRect",
                                                   "REALGetGraphicsOrigin",
                                                   "REALSetGraphicsOrigin",
                                                   "GetTabPanelVisible",
                                                   "controlActiveGetter",
                                                   "IsCMMClick",
                                                   "RuntimeControlRefresh"};
    return names;
}

// Maps the name the plug-in asks for to the host's function. The key is the contract and may
// differ from the C++ name: "REALGetRBVersion" leads to host::GetVersion. Keys are case-sensitive,
// as "getSystemObject" beside "GetControlBounds" shows. Of two entries with the same key the map
// would silently keep one.
const std::map<std::string, REALproc>& Table() {
    static const std::map<std::string, REALproc> table = [] {
        std::map<std::string, REALproc> t = {
            {"REALLockString", Proc(&host::LockString)},
            {"REALUnlockString", Proc(&host::UnlockString)},
            {"REALLockObject", Proc(&host::LockObject)},
            {"REALUnlockObject", Proc(&host::UnlockObject)},
            {"REALBuildString", Proc(&host::BuildString)},
            {"RegisterPluginVersion", Proc(&host::RegisterPluginVersion)},
            {"REALGetRBVersion", Proc(&host::GetVersion)},
            {"PluginRegisterClass", Proc(&host::RegisterClass)},
            {"PluginRegisterControl", Proc(&host::RegisterControl)},
            {"pluginObjectType", Proc(&host::ObjectType)},
            {"CreateInstance", Proc(&host::CreateInstance)},
            {"GetEventInstance", Proc(&host::GetEventInstance)},
            {"REALinRuntime", Proc(&host::InRuntime)},
            {"GetControlBounds", Proc(&host::GetControlBounds)},
            {"GetControlVisible", Proc(&host::GetControlVisible)},
            {"REALGetControlEnabled", Proc(&host::GetControlEnabled)},
            {"GetTabPanelVisible", Proc(&host::GetTabPanelVisible)},
            {"controlActiveGetter", Proc(&host::ControlActive)},
            {"REALGetControlFocus", Proc(&host::GetControlFocus)},
            {"REALSetControlFocus", Proc(&host::SetControlFocus)},
            {"RuntimeControlRefresh", Proc(&host::RuntimeControlRefresh)},
            {"REALInvalidateControl", Proc(&host::InvalidateControl)},
            {"REALSetSpecialBackground", Proc(&host::SetSpecialBackground)},
            {"REALGetControlGraphics", Proc(&host::GetControlGraphics)},
            {"SelectGraphics", Proc(&host::SelectGraphics)},
            {"getControlWindow", Proc(&host::GetControlWindow)},
            {"REALGetWindowHandle", Proc(&host::GetWindowHandle)},
            {"REALIsHIViewWindow", Proc(&host::IsHIViewWindow)},
            {"newPicture", Proc(&host::NewPicture)},
            {"REALGetPropValueInt", Proc(&host::GetPropValueInt)},
            {"getSystemObject", Proc(&host::GetSystemObject)},
            {"IsCMMClick", Proc(&host::IsCMMClick)},
            {"TickCount", Proc(&host::TickCount)},
            {"GetDblTime", Proc(&host::GetDblTime)},
            {"StillDown", Proc(&host::StillDown)},
            {"GetMouse", Proc(&host::GetMouse)},
            {"WaitForInput", Proc(&host::WaitForInput)},
            {"drawPicturePrimitive", Proc(&host::DrawPicturePrimitive)},
            {"pictureTransparentGetter", Proc(&host::PictureTransparentGetter)},
            {"lockPictureDescription", Proc(&host::LockPictureDescription)},
            {"unlockPictureDescription", Proc(&host::UnlockPictureDescription)},
            {"RuntimeGraphicsDrawPicture", Proc(&host::GraphicsDrawPicture)},
            {"pluginPictureGraphicsGetter", Proc(&host::PictureGraphicsGetter)},
            {"graphicsUseOldRendererSetter", Proc(&host::GraphicsUseOldRendererSetter)},
            {"graphicsForeColorSetter", Proc(&host::GraphicsForeColorSetter)},
            {"RuntimeGraphicsFillRect", Proc(&host::GraphicsFillRect)},
            {"REALGetGraphicsOrigin", Proc(&host::GetGraphicsOrigin)},
            {"REALSetGraphicsOrigin", Proc(&host::SetGraphicsOrigin)},
        };
        return t;
    }();
    return table;
}

} // namespace

// False means only that the name may be withheld or is unknown, not that it is missing:
// "TickCount" answers false here and is still in the table.
bool IsRequiredHostFunction(const std::string& name) {
    const auto& names = RequiredNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

REALproc ResolveHostFunction(const char* name) {
    // Has to come before the key is built, because a std::string must not be constructed from a
    // null pointer.
    if (!name)
        return nullptr;
    const std::string key(name);
    // The required test comes first, so withholding "REALLockString" has no effect, while
    // withholding "TickCount" makes its lookup answer nullptr. The question is put anew at each
    // lookup; a pointer the plug-in has already fetched stays usable.
    if (!IsRequiredHostFunction(key) && IsHostFunctionWithheld(key))
        return nullptr;
    const auto it = Table().find(key);
    // An unknown name gets the same nullptr as a withheld one, so the plug-in cannot tell them
    // apart.
    return it == Table().end() ? nullptr : it->second;
}

// Lists withheld names too, in the map's byte order, where capitals precede small letters:
// "WaitForInput" comes before "controlActiveGetter".
std::vector<std::string> HostFunctionNames() {
    std::vector<std::string> names;
    for (const auto& entry : Table())
        names.push_back(entry.first);
    return names;
}

} // namespace plugin
