// The main of every test binary: the program's start-up, headless, in surroundings of its own
// (see ProgramEnvironment), then the tests.
#include "tests/support/ProgramEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    const ProgramEnvironment environment(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
