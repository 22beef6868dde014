// One loaded plug-in library and the classes and control it registered, in registration
// order. Members are found by the declaration texts the program binds by. A library is
// never unloaded: its records and functions stay valid for the life of the process.
#pragma once

#include "platform/plugin/HostClass.h"
#include "pluginabi/PluginABI.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plugin {

class PluginLibrary {
public:
    explicit PluginLibrary(std::string path) : path_(std::move(path)) {}

    void RegisterClass(REALclassDefinition* definition);
    void RegisterControl(REALcontrol* definition);

    const std::string& Path() const { return path_; }
    const HostClass* FindClass(std::string_view name) const;
    std::vector<std::string> RegisteredNames() const;

    // A member by binding text: "Class.Declaration", "Class.Declaration.Set",
    // "Class.Property.Get" / ".Set" (accessor functions only), "Class.__init", "Class.__exit",
    // "Control.Events.<base-class event>". nullptr (and a reason in *error) when absent.
    REALproc Bind(std::string_view text, std::string* error = nullptr) const;
    const REALproperty* FindProperty(std::string_view className, std::string_view name) const;

    int announcedVersion = 0; // what the plug-in told RegisterPluginVersion
    void* handle = nullptr;

private:
    HostClass& AddClass(const char* name, std::size_t dataSize, REALproperty* properties,
                        RBWord propertyCount, REALmethodDefinition* methods, RBWord methodCount);

    std::string path_;
    std::vector<std::unique_ptr<HostClass>> classes_;
};

// The library whose REALPluginMain is running; registrations go to it.
PluginLibrary* RegisteringLibrary();
void SetRegisteringLibrary(PluginLibrary* library);

} // namespace plugin
