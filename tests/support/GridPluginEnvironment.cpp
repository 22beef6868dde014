// Loads the built grid plug-in once, before the first test of a binary that links this file,
// as the program does at start-up.
#include "platform/plugin/PluginLoader.h"

#include <gtest/gtest.h>

namespace {

class GridPluginEnvironment : public testing::Environment {
public:
    void SetUp() override {
        const plugin::PluginLoadResult loaded = plugin::LoadGridPlugin(QStringLiteral(GRIDPLUGIN_PATH));
        ASSERT_TRUE(loaded) << loaded.error.toStdString();
    }
};

[[maybe_unused]] testing::Environment* const gridPlugin =
    testing::AddGlobalTestEnvironment(new GridPluginEnvironment);

} // namespace
