// The checker reports through its view interface alone: a check against a fake view opens no
// window and leaves the fake in the state the window would show.
#include "tests/support/QtPrinting.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QStringList>

namespace {

// Keeps what the checker reports in plain fields, so a test can read it without widgets. A setter
// overwrites the value before it, while the log keeps each line in order. SetProgress() clamps, so
// 130 would be stored as 100.
class FakeVersionView : public VersionView {
public:
    bool IsCancelled() const override { return cancelled; }
    void SetCancelled(bool value) override { cancelled = value; }
    QString StatusText() const override { return status; }
    void SetStatusText(const QString& text) override { status = text; }
    void AppendLog(const QString& line) override { log.append(line); }
    // QStringList::last() needs a list with entries, so an empty log yields an empty string. The
    // checker asks for this line to log "Beginning Transfer" once rather than for each piece
    // received.
    QString LastLogLine() const override { return log.isEmpty() ? QString() : log.last(); }
    void SetProgress(int value) override { percent = std::clamp(value, 0, 100); }
    void FillProgress() override { percent = 100; }
    void SetReceivedText(const QString& text) override { received = text; }
    void SetRetryButton(const QString& caption, bool enabled) override {
        retryCaption = caption;
        retryEnabled = enabled;
    }
    void SetRetryEnabled(bool enabled) override { retryEnabled = enabled; }
    void SetStopButton(const QString& caption) override { stopCaption = caption; }
    bool IsShown() const override { return shown; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }

    bool cancelled = false;
    bool shown = true;
    bool retryEnabled = true;
    int percent = 0;
    QString status, received, retryCaption, stopCaption;
    QStringList log;
};

// Hands out the same view at each call, because the checker asks its host anew for nearly every
// report and the state must add up in one place.
class FakeViewHost : public VersionViewHost {
public:
    VersionView& OpenView() override { return view; }
    void CloseView() override { ++closes; }

    FakeVersionView view;
    int closes = 0;
};

struct ViewCase {
    const char* name;
    QByteArray body;
    int status;
    QString expectedStatus;
    QString expectedStopCaption;
    int expectedPercent;
};

class VersionViewTest : public UpdaterFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(VersionViewTest, CheckReportsInItsViewAndOpensNoWindow) {
    const ViewCase& c = GetParam();
    stub.SetHandler([c](const HttpStub::Request&) { return HttpStub::Reply::Text(c.body, c.status); });
    // Declared outside the block: the checker keeps only a pointer to its host, so the host must
    // outlive it, and the view is read after the checker has gone.
    FakeViewHost host;
    {
        VersionCheck check(std::chrono::seconds(5));
        // Must come before CheckVer(), which reports to the view before it returns; until then the
        // checker points at VersionWindow's host.
        check.SetViewHost(host);
        // Not silent, because a silent check that finds no newer version leaves out the final
        // status and the buttons.
        check.CheckVer(false);
        ASSERT_TRUE(WaitUntil([&] { return !check.IsActive(); }));
    }
    EXPECT_FALSE(VersionWindow::IsOpen());
    const FakeVersionView& view = host.view;
    EXPECT_EQ(view.status, c.expectedStatus);
    EXPECT_EQ(view.log.first(), "Connecting to Server");
    EXPECT_EQ(view.retryCaption, "Retry");
    EXPECT_TRUE(view.retryEnabled);
    EXPECT_EQ(view.stopCaption, c.expectedStopCaption);
    // The 100 comes from a progress event in which the received bytes equal the announced total. A
    // 403 ends in failStatus(), which leaves the bar at 0.
    EXPECT_EQ(view.percent, c.expectedPercent);
}

// The "Latest" answer carries the version tag alone: the comparison of versions ends that check
// before the address or the digest is used.
INSTANTIATE_TEST_SUITE_P(
    Answers, VersionViewTest,
    ::testing::Values(ViewCase{"Latest", "<cCurrentVersion>1.0</cCurrentVersion>", 200,
                               "Done. Already the latest version.", "Done", 100},
                      ViewCase{"Forbidden", "no", 403, "Server Error. Please Try Again Later.", "Close", 0}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

} // namespace
