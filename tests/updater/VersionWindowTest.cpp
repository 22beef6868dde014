/*
 * Drives the real update window through its widgets and checks what the user would see. Each test
 * gets the window from Window(), clicks its buttons and reads captions, sizes and flags back. Only
 * the retry test lets a check run, against the stub server, and waits for the checkers to go
 * before it looks at requests and dialogs.
 */
#include "updater/VersionWindow.h"
#include "tests/support/QtPrinting.h"
#include "tests/updater/UpdaterFixture.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

using VersionWindowTest = UpdaterFixture;

TEST_F(VersionWindowTest, NewWindowOpensInItsDesignState) {
    VersionWindow& window = Window();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Check For Updates");
    EXPECT_EQ(window.size(), QSize(337, 116));
    EXPECT_EQ(window.StaticText1().text(), "Status:");
    EXPECT_EQ(window.StaticText1().geometry(), QRect(13, -1, 304, 20));
    EXPECT_TRUE(window.Status().font().bold());
    EXPECT_TRUE(window.Status().text().isEmpty());
    EXPECT_EQ(window.ProgressBar1().value(), 0);
    EXPECT_EQ(window.ProgressBar1().maximum(), 100);
    EXPECT_EQ(window.startTry().text(), "Start");
    EXPECT_EQ(window.stopDone().text(), "Cancel");
    EXPECT_EQ(window.Log().count(), 0);
    EXPECT_FALSE(window.cancel);
}

TEST_F(VersionWindowTest, TriangleShowsAndHidesTheLog) {
    VersionWindow& window = Window();
    window.DisclosureTriangle1().click();
    EXPECT_EQ(window.height(), 240);
    EXPECT_EQ(window.width(), 337);
    window.DisclosureTriangle1().click();
    EXPECT_EQ(window.height(), 116);
}

// No checker runs here, so the flag, the status and both captions must come from the window's own
// handling of the click.
TEST_F(VersionWindowTest, CancelWithoutACheckSetsTheFlagAndCaptions) {
    VersionWindow& window = Window();
    window.stopDone().click();
    EXPECT_TRUE(window.cancel);
    EXPECT_EQ(window.Status().text(), "Operation Cancelled");
    EXPECT_EQ(window.startTry().text(), "Retry");
    EXPECT_EQ(window.stopDone().text(), "Close");
    EXPECT_TRUE(window.startTry().isEnabled());
}

TEST_F(VersionWindowTest, RetryStartsACheckThatClearsTheCancelFlag) {
    // Version 0.1 is meant to lie below the running one, so the check ends with the "latest
    // version" dialog and makes no second request for a download.
    stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::Text(Answer("0.1")); });
    VersionWindow& window = Window();
    // Cancelling first sets the flag; without this click the later check for false would prove
    // nothing.
    window.stopDone().click();
    window.startTry().click();
    // Read before the wait: CheckVer() clears the flag, disables the retry button and sets this
    // status before it posts its request.
    EXPECT_FALSE(window.cancel);
    EXPECT_FALSE(window.startTry().isEnabled());
    EXPECT_EQ(window.Status().text(), "Attempting Connection...");
    ASSERT_TRUE(WaitForCheckersGone());
    EXPECT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(Dialogs(), QStringList({"You Have The Latest Version."}));
}

TEST_F(VersionWindowTest, ClosedWindowIsMadeAnewOnTheNextAccess) {
    Window().AppendLog("an old line");
    // The first click cancels and turns the caption to "Close"; the second one closes the window.
    Window().stopDone().click();
    Window().stopDone().click();
    EXPECT_FALSE(VersionWindow::IsOpen());
    VersionWindow& fresh = Window();
    EXPECT_EQ(fresh.Log().count(), 0);
    EXPECT_EQ(fresh.startTry().text(), "Start");
    EXPECT_EQ(fresh.stopDone().text(), "Cancel");
}

} // namespace
