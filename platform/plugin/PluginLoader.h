// Loading plug-in libraries at start-up. A loaded library is never unloaded, because the
// host keeps its records and the program may hold objects made by it until the process ends.
#pragma once

#include <QString>

namespace plugin {

class PluginLibrary;

struct PluginLoadResult {
    PluginLibrary* library = nullptr; // owned by the loader, alive until the process ends
    QString error;                    // why loading failed, naming the missing symbol or member
    explicit operator bool() const { return library != nullptr; }
};

// Loads a library, runs its REALPluginMain with our resolver and keeps what it registered.
PluginLoadResult LoadPluginLibrary(const QString& path);

// Loads the grid plug-in and binds every member the program uses; fails when any is missing.
// A second call after success answers the library already loaded.
PluginLoadResult LoadGridPlugin(const QString& path);

// The grid plug-in loaded by LoadGridPlugin, or nullptr.
PluginLibrary* GridLibrary();

// Where the build puts the grid plug-in: beside the running executable.
QString GridPluginBesideExecutable();

} // namespace plugin
