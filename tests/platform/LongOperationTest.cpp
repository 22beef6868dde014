#include "platform/LongOperation.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

using platform::LongOperation;

TEST(LongOperationTest, WaitingActionsRunWhenTheOutermostOperationEnds) {
    QStringList log;
    LongOperation::WhenIdle([&] { log << "idle at once"; });
    {
        const LongOperation outer;
        {
            const LongOperation inner;
            EXPECT_TRUE(LongOperation::IsRunning());
            LongOperation::WhenIdle([&] { log << "first"; });
        }
        LongOperation::WhenIdle([&] {
            log << "second";
            // An action may start another operation; its own waiting actions follow it.
            const LongOperation again;
            LongOperation::WhenIdle([&] { log << "third"; });
        });
        EXPECT_EQ(log, QStringList{"idle at once"});
    }
    EXPECT_FALSE(LongOperation::IsRunning());
    EXPECT_EQ(log, (QStringList{"idle at once", "first", "second", "third"}));
}
