#include "platform/LongOperation.h"

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QtPrinting.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::LongOperation;

namespace {

const LongOperation::StopQuestion kChecking{QStringLiteral("Stop checking?"),
                                            QStringLiteral("Stop Checking")};
// The question of work that runs inside another operation.
const LongOperation::StopQuestion kNested{QStringLiteral("Stop reading?"), QStringLiteral("Stop")};

// A widget whose paint runs a long operation that yields, as a grid's paint does when it walks
// its record set to a row it draws.
class YieldingPaint : public QWidget {
public:
    // Waiting for exposure can already deliver a paint; the hook is still empty then, which is why
    // the paint tests it before calling.
    YieldingPaint() {
        resize(40, 40);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
    std::function<void()> duringPaint;
    bool painting = false;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        painting = true;
        {
            const LongOperation walk(kNested);
            if (duringPaint)
                duringPaint();
            platform::YieldToEventLoop();
        }
        painting = false;
    }
};

} // namespace

TEST(LongOperationTest, WaitingActionsRunFromTheEventLoopOnceTheOutermostOperationEnds) {
    QStringList log;
    LongOperation::WhenIdle([&] { log << "idle at once"; });
    {
        const LongOperation outer(kChecking);
        {
            const LongOperation inner(kNested);
            EXPECT_TRUE(LongOperation::IsRunning());
            LongOperation::WhenIdle([&] { log << "first"; });
        }
        LongOperation::WhenIdle([&] {
            log << "second";
            // An action may start another operation; its own waiting actions follow it.
            const LongOperation again(kChecking);
            LongOperation::WhenIdle([&] { log << "third"; });
        });
        EXPECT_EQ(log, QStringList{"idle at once"});
    }
    EXPECT_FALSE(LongOperation::IsRunning());
    EXPECT_EQ(log, QStringList{"idle at once"}) << "nothing runs where the operation ends";
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList{"idle at once", "first", "second", "third"}));
}

TEST(LongOperationTest, NothingWaitingRunsInsideAPaint) {
    YieldingPaint widget;
    std::vector<bool> ranInPaint;
    widget.duringPaint = [&] { LongOperation::WhenIdle([&] { ranInPaint.push_back(widget.painting); }); };
    widget.repaint();
    // The hook is cleared first, so a further paint during event processing cannot queue a second
    // action and lengthen the expected list.
    widget.duringPaint = {};
    QCoreApplication::processEvents();
    EXPECT_EQ(ranInPaint, std::vector<bool>{false});
}

TEST(LongOperationTest, StopMarksTheRunningOperationsAndWhatStartsAfterItRunsAsUsual) {
    struct Case {
        const char* answer;
        bool stopped;
        QStringList afterwards;
    };
    for (const Case& c : {Case{"Go On", false, {}}, Case{"Stop Checking", true, {"closed"}}}) {
        DialogRecorder dialogs;
        dialogs.Answer(c.answer);
        QStringList log;
        {
            const LongOperation check(kChecking);
            {
                const LongOperation request(kNested);
                LongOperation::AskToStop([&] { log << "closed"; });
                EXPECT_EQ(LongOperation::StopRequested(), c.stopped) << c.answer;
                EXPECT_EQ(platform::YieldToEventLoop(), !c.stopped) << c.answer;
            }
            EXPECT_EQ(LongOperation::StopRequested(), c.stopped) << c.answer;
            const LongOperation reload(kNested);
            EXPECT_FALSE(LongOperation::StopRequested()) << "begun after the answer";
        }
        EXPECT_TRUE(log.isEmpty());
        QCoreApplication::processEvents();
        EXPECT_EQ(log, c.afterwards) << c.answer;
        // The outermost operation's own question, Go On the default, Escape stopping.
        ASSERT_EQ(dialogs.Requests().size(), 1u) << c.answer;
        const platform::DialogRequest& asked = dialogs.Requests()[0];
        EXPECT_EQ(asked.text, "Stop checking?");
        EXPECT_EQ(asked.buttons, (QStringList{"Stop Checking", "Go On"}));
        EXPECT_EQ(asked.buttons.value(asked.defaultButton), "Go On");
        EXPECT_EQ(DialogRecorder::EscapeCaption(asked), "Stop Checking");
    }
}

// A handler's operation does not start while one runs, inside work nested in it neither, and
// starts as usual once it has ended.
TEST(LongOperationTest, AnOperationTheUserStartsDoesNotStartWhileOneRuns) {
    {
        const auto first = LongOperation::Start(kChecking);
        ASSERT_TRUE(first.has_value());
        EXPECT_FALSE(LongOperation::Start(kChecking).has_value());
        const LongOperation inner(kNested);
        EXPECT_FALSE(LongOperation::Start(kChecking).has_value());
    }
    EXPECT_FALSE(LongOperation::IsRunning());
    const auto again = LongOperation::Start(kChecking);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(LongOperation::IsRunning());
    EXPECT_EQ(again->Question().text, "Stop checking?");
}

TEST(LongOperationTest, AStopAskedInsideAPaintIsAskedOutsideItOrNotAtAllOnceTheOperationHasEnded) {
    YieldingPaint widget;
    std::vector<bool> askedInPaint;
    platform::SetDialogResponder([&](const platform::DialogRequest&) {
        askedInPaint.push_back(widget.painting);
        return 0; // Stop
    });
    QStringList log;
    widget.paints = 0;
    widget.duringPaint = [&] { LongOperation::AskToStop([&] { log << "closed"; }); };
    QTest::qWait(150); // a frame is due: the paint below is not held back while the operation runs
    {
        const LongOperation check(kChecking);
        widget.repaint();
        ASSERT_EQ(widget.paints, 1);
        EXPECT_TRUE(askedInPaint.empty());
        EXPECT_FALSE(platform::YieldToEventLoop()) << "asked and stopped at the next yield outside the paint";
        EXPECT_EQ(askedInPaint, std::vector<bool>{false});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList{"closed"});

    // A walk that ends inside its paint before it could ask: what waited for the stop goes on.
    widget.repaint();
    QCoreApplication::processEvents();
    platform::SetDialogResponder({});
    EXPECT_EQ(askedInPaint.size(), 1u);
    EXPECT_EQ(log, (QStringList{"closed", "closed"}));
}

TEST(LongOperationTest, AStopAskedInsideAPaintWaitsForAMessageOpenedMeanwhileAndIsNeverDropped) {
    YieldingPaint widget;
    const struct {
        const char* name;
        const char* messageAnswer; // the message offers to stop, as a failure's message does
        bool endsWithTheMessage;   // the operation ends as soon as its message has closed
        const char* questionAnswer;
        QStringList asked;
        QStringList log;
    } cases[] = {
        {"asked after the message, Stop",
         "Go On",
         false,
         "Stop Checking",
         {"Problem", "Stop checking?"},
         {"closed"}},
        {"asked after the message, Go On", "Go On", false, "Go On", {"Problem", "Stop checking?"}, {}},
        {"the operation ends with the message", "Go On", true, nullptr, {"Problem"}, {"closed"}},
        {"the message stops the operation", "Stop Checking", false, nullptr, {"Problem"}, {"closed"}},
    };
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        dialogs.Answer(c.messageAnswer);
        if (c.questionAnswer)
            dialogs.Answer(c.questionAnswer);
        // The message's own event loop runs while it is open.
        dialogs.whileAsked = [](const platform::DialogRequest&) { QCoreApplication::processEvents(); };
        QStringList log;
        widget.duringPaint = [&] { LongOperation::AskToStop([&] { log << "closed"; }); };
        QTest::qWait(150); // a frame is due: the paint below is not held back while the operation runs
        {
            const LongOperation check(kChecking);
            widget.repaint();
            widget.duringPaint = {};
            if (platform::AskToStopOrGoOn(QStringLiteral("Problem"), kChecking.stopCaption))
                LongOperation::StopRunning();
            if (!c.endsWithTheMessage)
                platform::YieldToEventLoop();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.Texts(), c.asked) << c.name;
        EXPECT_EQ(log, c.log) << c.name;
    }
}

TEST(LongOperationTest, NoStopQuestionOpensOverAnotherQuestion) {
    QStringList asked;
    platform::SetDialogResponder([&](const platform::DialogRequest& request) {
        asked << request.text;
        LongOperation::AskToStop(); // the close box while the message is open
        return 0;
    });
    const LongOperation check(kChecking);
    platform::Alert(QStringLiteral("Problem"));
    platform::SetDialogResponder({});
    EXPECT_EQ(asked, QStringList{"Problem"});
    EXPECT_FALSE(LongOperation::StopRequested());
}
