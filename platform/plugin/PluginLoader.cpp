/*
 * Opens a plug-in with dlopen, looks up its entry symbol and runs it with ResolveHostFunction,
 * through which the plug-in reaches the host and registers what it offers. While the entry runs, a
 * process-wide pointer names the PluginLibrary that collects the registrations. The grid plug-in
 * takes the same path, but GridLibrary() answers it only once BindGridMembers has succeeded.
 */
#include "platform/plugin/PluginLoader.h"

#include "platform/plugin/GridBindings.h"
#include "platform/plugin/PluginLibrary.h"
#include "platform/plugin/Resolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <memory>
#include <vector>

namespace plugin {

namespace {

std::vector<std::unique_ptr<PluginLibrary>>& Libraries() {
    static std::vector<std::unique_ptr<PluginLibrary>> libraries;
    return libraries;
}

PluginLibrary* gGridLibrary = nullptr;

} // namespace

PluginLoadResult LoadPluginLibrary(const QString& path) {
    PluginLoadResult result;
    if (!QFileInfo::exists(path)) {
        result.error = QStringLiteral("plug-in library %1 does not exist").arg(path);
        return result;
    }
    const QByteArray file = QFile::encodeName(path);
    // RTLD_NOW makes an unresolved function fail here, with a dlerror text, rather than at its
    // first call. RTLD_LOCAL keeps the plug-in's symbols from resolving those of libraries loaded
    // later.
    void* handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        result.error =
            QStringLiteral("cannot load plug-in %1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
        return result;
    }
    auto entry = reinterpret_cast<REALPluginMainFunction>(dlsym(handle, REAL_PLUGIN_ENTRY_NAME));
    if (!entry) {
        result.error =
            QStringLiteral("plug-in %1 does not export the symbol %2").arg(path, REAL_PLUGIN_ENTRY_NAME);
        return result; // the library stays loaded: nothing of it is referenced, but unloading gains nothing
    }
    auto library = std::make_unique<PluginLibrary>(path.toStdString());
    library->handle = handle;
    SetRegisteringLibrary(library.get());
    entry(&ResolveHostFunction);
    SetRegisteringLibrary(nullptr);
    result.library = library.get();
    // Moving the unique_ptr leaves the PluginLibrary at its address, so result.library stays
    // valid, also when the vector grows.
    Libraries().push_back(std::move(library));
    return result;
}

PluginLoadResult LoadGridPlugin(const QString& path) {
    if (gGridLibrary)
        return {gGridLibrary, {}};
    PluginLoadResult result = LoadPluginLibrary(path);
    if (!result)
        return result;
    QString error;
    if (!BindGridMembers(*result.library, &error)) {
        result.error = QStringLiteral("grid plug-in %1: %2").arg(path, error);
        // A null library makes the result test false. gGridLibrary is still null, so a later call
        // loads and binds again.
        result.library = nullptr;
        return result;
    }
    gGridLibrary = result.library;
    return result;
}

PluginLibrary* GridLibrary() {
    return gGridLibrary;
}

QString GridPluginBesideExecutable() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gridplugin.so"));
}

} // namespace plugin
