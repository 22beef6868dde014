// The real window offscreen while its long loops yield: it is painted at about a display's rate,
// however often the loops yield.
#include "mainwindow/frmMain.h"
#include "platform/widgets/TabPanel.h"
#include "tests/mainwindow/LongWorkFixture.h"
#include "tests/support/FrameCounter.h"

#include <functional>
#include <QElapsedTimer>
#include <QTest>

namespace {

// No display shows more than this many frames a second.
constexpr double kFastestDisplayHz = 100;

} // namespace

class PaintingDuringLongWorkTest : public LongWorkFixture {};

TEST_F(PaintingDuringLongWorkTest, TheWindowIsPaintedAtADisplaysRateNotAtEveryYield) {
    const struct {
        const char* operation;
        std::function<void()> prepare;
        const char* button;
        const char* done; // a query that counts what the operation did
        qint64 expected;
    } cases[] = {
        {"generation of 3000 words", [this] { PrepareGeneration(); }, "cmdGenerate",
         "SELECT COUNT(*) FROM tDomainNames WHERE DomainListID <> 1", 12001},
        {"check of 300 names", [this] { PrepareCheck(); }, "cmdCheckAvail",
         "SELECT COUNT(*) FROM tDomainNames WHERE nComStatus = 2", 300},
    };
    for (const auto& c : cases) {
        c.prepare();
        QCoreApplication::processEvents();
        FrameCounter counter(Window());
        QElapsedTimer elapsed;
        elapsed.start();
        Click(c.button);
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        EXPECT_EQ(Column(c.done).value(0).toLongLong(), c.expected) << c.operation;
        EXPECT_LE(counter.frames, seconds * kFastestDisplayHz + 2)
            << c.operation << " took " << seconds << " s";
    }
}
