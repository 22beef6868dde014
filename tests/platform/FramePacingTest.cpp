// The cooperative yield: input at every yield, painting at about a display's rate, and the last
// state painted once the loop has ended.
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <gtest/gtest.h>
#include <optional>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;
    int keys = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// No display shows more than this many frames a second.
constexpr double kFastestDisplayHz = 100;

} // namespace

class FramePacingTest : public testing::Test {
protected:
    void SetUp() override {
        widget.resize(200, 100);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        QCoreApplication::processEvents();
        widget.paints = 0;
    }
    void change(bool repaintAtOnce) {
        if (repaintAtOnce)
            widget.repaint();
        else
            widget.update();
    }
    // A long loop that changes the widget and yields after every change, for a tenth of a second.
    double yieldWhileChanging(bool repaintAtOnce) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 100) {
            change(repaintAtOnce);
            platform::YieldToEventLoop();
        }
        return elapsed.nsecsElapsed() / 1e9;
    }

    CountingWidget widget;
};

TEST_F(FramePacingTest, ALoopThatYieldsIsPaintedWhileItRunsAtADisplaysRate) {
    // A loop that repaints at once runs as a long operation, as the window's loops do.
    for (const bool repaintAtOnce : {false, true}) {
        std::optional<platform::LongOperation> operation;
        if (repaintAtOnce)
            operation.emplace(platform::LongOperation::StopQuestion{"Stop painting?", "Stop"});
        widget.paints = 0;
        const double seconds = yieldWhileChanging(repaintAtOnce);
        EXPECT_GE(widget.paints, 1) << "repaint at once: " << repaintAtOnce;
        EXPECT_LE(widget.paints, seconds * kFastestDisplayHz + 2) << "repaint at once: " << repaintAtOnce;
        // A change held back at the loop's end is painted when its frame is due.
        const int painted = widget.paints;
        change(repaintAtOnce);
        platform::YieldToEventLoop();
        operation.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget.paints > painted; }, 1000))
            << "repaint at once: " << repaintAtOnce;
    }
}

TEST_F(FramePacingTest, InputArrivesAtTheYieldAfterItCameInBetweenFrames) {
    widget.update();
    platform::YieldToEventLoop(); // a frame
    for (int press = 1; press <= 3; ++press) {
        widget.update();
        QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        platform::YieldToEventLoop();
        EXPECT_EQ(widget.keys, press);
    }
}
