/*
 * Reads the class and control records a plug-in registers into HostClass entries and later finds
 * functions in them by name. Registration checks the record's version, adds the class, then fills
 * in what only that kind of record has and writes the instance data offset back for the plug-in.
 * Bind turns a dotted name into a function pointer by searching constructor, destructor, base
 * events, methods and properties in that order. Properties and events stay in the plug-in's own
 * arrays and are pointed to, so those arrays must outlive the library.
 */
#include "platform/plugin/PluginLibrary.h"

#include "platform/plugin/ControlState.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostSettings.h"

namespace plugin {

namespace {

// Borrowed, not owned; null until a library is set.
PluginLibrary* gRegistering = nullptr;

// Hosts below 5.9 read three-word method records; the plug-in hands them that form.
bool UsesThreeWordMethods() {
    return CurrentHostSettings().version < 5.9;
}

// The two record forms differ in size, so the array is cast before it is indexed; with the wrong
// form, the records after the first would be read from the wrong places. A null array gives an
// empty list whatever the count says.
std::vector<MethodEntry> ReadMethods(REALmethodDefinition* methods, RBWord count) {
    std::vector<MethodEntry> entries;
    for (RBWord i = 0; methods && i < count; ++i) {
        if (UsesThreeWordMethods()) {
            const auto& m = reinterpret_cast<REALmethodDefinitionV58*>(methods)[i];
            entries.push_back({m.declaration ? m.declaration : "", m.function, m.setterFunction});
        } else {
            const auto& m = methods[i];
            entries.push_back({m.declaration ? m.declaration : "", m.function, m.setterFunction});
        }
    }
    return entries;
}

// The text in double quotes. Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on
// "\"" + std::string(...) chains.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted.append(text);
    quoted += '"';
    return quoted;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

PluginLibrary* RegisteringLibrary() {
    return gRegistering;
}

void SetRegisteringLibrary(PluginLibrary* library) {
    gRegistering = library;
}

HostClass& PluginLibrary::AddClass(const char* name, std::size_t dataSize, REALproperty* properties,
                                   RBWord propertyCount, REALmethodDefinition* methods, RBWord methodCount) {
    auto cls = std::make_unique<HostClass>(name ? name : "", dataSize);
    for (RBWord i = 0; properties && i < propertyCount; ++i)
        cls->properties.push_back(&properties[i]);
    cls->methods = ReadMethods(methods, methodCount);
    // Each class sits in its own allocation, so the reference returned here and pointers from
    // FindClass stay valid when the vector grows.
    classes_.push_back(std::move(cls));
    return *classes_.back();
}

void PluginLibrary::RegisterClass(REALclassDefinition* definition) {
    // A record of another version may be laid out differently, so it is ignored before any further
    // field is read.
    if (!definition || definition->version != REAL_PLUGIN_INTERFACE_VERSION)
        return;
    HostClass& cls =
        AddClass(definition->name, static_cast<std::size_t>(definition->dataSize), definition->properties,
                 definition->propertyCount, definition->methods, definition->methodCount);
    cls.constructor = definition->constructor;
    cls.destructor = definition->destructor;
    definition->forSystemUse = static_cast<RBWord>(kInstanceDataOffset);
}

void PluginLibrary::RegisterControl(REALcontrol* definition) {
    if (!definition || definition->version != REAL_PLUGIN_INTERFACE_VERSION || !definition->behaviour)
        return;
    HostClass& cls =
        AddClass(definition->name, static_cast<std::size_t>(definition->dataSize), definition->properties,
                 definition->propertyCount, definition->methods, definition->methodCount);
    cls.behaviour = definition->behaviour;
    cls.defaultWidth = static_cast<int>(definition->defaultWidth);
    cls.defaultHeight = static_cast<int>(definition->defaultHeight);
    // Frees the ControlState kept as the instance's host state when the control goes away.
    cls.finalizer = [](REALobject control) { delete static_cast<ControlState*>(HostState(control)); };
    for (RBWord i = 0; definition->events && i < definition->eventCount; ++i) {
        REALevent& event = definition->events[i];
        const std::string declaration = event.declaration ? event.declaration : "";
        // Numbers start at 1, so the event's index in cls.events is this value minus 1.
        event.forSystemUse = static_cast<RBWord>(i + 1);
        cls.events.push_back({declaration, EventNameOf(declaration), &event});
    }
    for (RBWord i = 0; definition->eventInstances && i < definition->eventInstanceCount; ++i) {
        const REALeventInstance& handler = definition->eventInstances[i];
        cls.baseEvents.push_back({handler.name ? handler.name : "", handler.function});
    }
    definition->forSystemUse = static_cast<RBWord>(kInstanceDataOffset);
}

const HostClass* PluginLibrary::FindClass(std::string_view name) const {
    for (const auto& cls : classes_) {
        // The match is exact, including case. If a name was registered twice, the earlier class is
        // found.
        if (cls->Name() == name)
            return cls.get();
    }
    return nullptr;
}

std::vector<std::string> PluginLibrary::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& cls : classes_)
        names.push_back(cls->Name());
    return names;
}

const REALproperty* PluginLibrary::FindProperty(std::string_view className, std::string_view name) const {
    const HostClass* cls = FindClass(className);
    if (!cls)
        return nullptr;
    for (const REALproperty* property : cls->properties) {
        if (property->name && name == property->name)
            return property;
    }
    return nullptr;
}

// Splits at the first dot: Grid.Value.Get means class Grid, member Value.Get. A method declared
// exactly so wins; otherwise the ending is cut off and the getter of property Value is taken. On
// failure the result is null and the reason goes to error, if one was given.
REALproc PluginLibrary::Bind(std::string_view text, std::string* error) const {
    auto fail = [&](const std::string& why) -> REALproc {
        if (error)
            *error = why;
        return nullptr;
    };
    const auto dot = text.find('.');
    if (dot == std::string_view::npos)
        return fail(Quoted(text) + " names no class member");
    const std::string_view className = text.substr(0, dot);
    std::string_view member = text.substr(dot + 1);
    const HostClass* cls = FindClass(className);
    if (!cls)
        return fail("class " + Quoted(className) + " is not registered");

    // Without a constructor the name falls through to the searches below and normally ends in the
    // failure message.
    if (member == "__init" && cls->constructor)
        return cls->constructor;
    if (member == "__exit" && cls->destructor)
        return cls->destructor;
    // The prefix is 7 characters long; what follows is the event name.
    if (member.substr(0, 7) == "Events.") {
        for (const BaseEventEntry& handler : cls->baseEvents) {
            if (handler.name == member.substr(7))
                return handler.function;
        }
    }
    for (const MethodEntry& method : cls->methods) {
        if (method.declaration == member)
            return method.function;
    }
    const bool setForm = EndsWith(member, ".Set");
    const bool getForm = EndsWith(member, ".Get");
    if (setForm || getForm) {
        const std::string_view base = member.substr(0, member.size() - 4);
        if (setForm) {
            // Setters declared with a method are tried before property setters of the same name.
            for (const MethodEntry& method : cls->methods) {
                if (method.declaration == base && method.setter)
                    return method.setter;
            }
        }
        if (const REALproperty* property = FindProperty(className, base)) {
            const REALproc accessor = getForm ? property->getter : property->setter;
            // REAL_ACCESS_BY_FIELD marks a property that is read or written directly in the
            // instance data. It is not a callable function, so such a property cannot be bound.
            if (accessor && accessor != REAL_ACCESS_BY_FIELD)
                return accessor;
        }
    }
    return fail("member " + Quoted(text) + " is not registered");
}

} // namespace plugin
