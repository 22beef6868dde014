#include "bench/BenchSupport.h"

#include "platform/plugin/PluginLoader.h"

#include <cstdio>

namespace bench {

Toolkit::Offscreen::Offscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

Toolkit::Toolkit(int& argc, char** argv)
    : application_(argc, argv), loaded_(plugin::LoadGridPlugin(plugin::GridPluginBesideExecutable())) {
    if (!loaded_)
        std::fprintf(stderr, "the grid plug-in could not be loaded\n");
}

Program::PrivateDataHome::PrivateDataHome() {
    qputenv("XDG_DATA_HOME", folder.path().toUtf8());
}

Program::Program(int& argc, char** argv) : Toolkit(argc, argv) {
    if (!Loaded())
        return;
    app_.Setup();
    app_.OpenDatabase();
}

} // namespace bench
