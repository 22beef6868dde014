// The host's view of one registered class or control: its definition record, normalised
// member tables and live-instance count. Owned by the PluginLibrary that registered it
// (or, for the host's built-in classes, static).
#pragma once

#include "pluginabi/PluginABI.h"

#include <functional>
#include <string>
#include <vector>

namespace plugin {

struct MethodEntry {
    std::string declaration;
    REALproc function = nullptr;
    REALproc setter = nullptr;
};

struct EventEntry {
    std::string declaration;
    std::string name; // the declaration up to its argument list
    REALevent* record = nullptr;
};

struct BaseEventEntry {
    std::string name;
    REALproc function = nullptr;
};

class HostClass {
public:
    HostClass(std::string name, std::size_t dataSize) : name_(std::move(name)), dataSize_(dataSize) {}

    const std::string& Name() const { return name_; }
    std::size_t DataSize() const { return dataSize_; }
    bool IsControl() const { return behaviour != nullptr; }
    int EventIndex(const std::string& eventName) const;

    REALproc constructor = nullptr;
    REALproc destructor = nullptr;
    const REALcontrolBehaviour* behaviour = nullptr;
    int defaultWidth = 0; // of a control, as its record gives them
    int defaultHeight = 0;
    std::function<void(REALobject)> finalizer; // host-side clean-up after the plug-in's destructor
    std::vector<MethodEntry> methods;
    std::vector<const REALproperty*> properties;
    std::vector<EventEntry> events;
    std::vector<BaseEventEntry> baseEvents;
    mutable int liveInstances = 0;

private:
    std::string name_;
    std::size_t dataSize_;
};

// The event name of a declaration: "RequestRowData(RowNumber as Integer,...)" gives "RequestRowData".
std::string EventNameOf(const std::string& declaration);

} // namespace plugin
