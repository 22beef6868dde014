/*
 * Runs update checks against a local HTTP stub and compares what they leave behind: the requests
 * received, the window's texts and log, the dialogs raised and the contents of the temporary
 * folder. A typical test sets the stub's reply, starts a check and waits while events are handled.
 * A checker made by Start() deletes itself, so its QPointer turning null marks the end; one built
 * on the stack stays readable and is awaited through IsActive(). The redirect count is static and
 * outlives a test, so the redirect tests reset it.
 */
#include "updater/VersionCheck.h"
#include "core/StopQuestions.h"
#include "core/WriteSlices.h"
#include "platform/LongOperation.h"
#include "tests/support/QtPrinting.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/VersionWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

class VersionCheckTest : public UpdaterFixture {
protected:
    void ServeAnswer(const QByteArray& body, int status = 200) {
        // Body and status are captured by value because the handler runs later, from the event
        // loop, when the arguments are gone.
        stub.SetHandler(
            [body, status](const HttpStub::Request&) { return HttpStub::Reply::Text(body, status); });
    }
    // Starts a held check and waits until it has ended and been released.
    bool RunCheck(bool silent) {
        // The checker belongs to the updater and is deleted after its conversation, so a weak
        // pointer is the one way to watch it. A result of true therefore also means that its
        // destructor has run and its private folder can be looked for.
        QPointer<VersionCheck> check = VersionCheck::Start(silent, std::chrono::seconds(5));
        return WaitUntil([&] { return check.isNull(); });
    }
    QString Status() { return Window().Status().text(); }
    // The state that showFailureButtons() leaves after a server or transfer error. A check that
    // ends well shows "Done" on the second button instead of "Close".
    void ExpectFailureButtons() {
        EXPECT_EQ(Window().startTry().text(), "Retry");
        EXPECT_TRUE(Window().startTry().isEnabled());
        EXPECT_EQ(Window().stopDone().text(), "Close");
    }
};

TEST_F(VersionCheckTest, RequestPostsTheFourFieldsWithTheCheckerUserAgent) {
    ServeAnswer(Answer("1.0"));
    ASSERT_TRUE(RunCheck(false));
    // Asserted rather than expected, since front() on an empty list would be undefined.
    ASSERT_EQ(stub.Requests().size(), 1u);
    const HttpStub::Request& request = stub.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Path(), ServicePath());
    EXPECT_EQ(request.headers.value("user-agent"), "App Updater 1.9");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.FormField("cAction"), "getlatestversion");
    EXPECT_EQ(request.FormField("cProductName"), "Vantrel");
    EXPECT_EQ(request.FormField("cVersion"),
              QString::number(app->MajorVersion()) + "." + QString::number(app->MinorVersion()));
    EXPECT_EQ(request.FormField("cOS"), "Linux");
    EXPECT_TRUE(TempEntries().isEmpty()) << "the check's private folder goes with it";
}

TEST_F(VersionCheckTest, SameVersionReportsTheLatestToTheUser) {
    // The served version has a trailing blank and must still count as equal to the running one.
    ServeAnswer(Answer("1.0 "));
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(Dialogs(), QStringList({"You Have The Latest Version."}));
    EXPECT_EQ(Status(), "Done. Already the latest version.");
    // The whole log is compared, so an extra or reordered line fails too. The second line comes
    // from the 200 headers, the third from the first progress event and the fourth from
    // answerComplete().
    EXPECT_EQ(Log(), QStringList({"Connecting to Server", "     Headers received", "Beginning Transfer",
                                  "Transfer Complete",
                                  "All operations completed. No new versions were available."}));
    EXPECT_EQ(Window().startTry().text(), "Retry");
    EXPECT_TRUE(Window().startTry().isEnabled());
    EXPECT_EQ(Window().stopDone().text(), "Done");
}

// A silent check writes into the same window as a loud one but neither shows it nor raises a
// dialog. Its log ends at "Transfer Complete", without the closing line that the user's check
// adds.
TEST_F(VersionCheckTest, SilentCheckKeepsTheWindowHiddenWhileItReports) {
    ServeAnswer(Answer("0.5"));
    ASSERT_TRUE(RunCheck(true));
    ASSERT_TRUE(VersionWindow::IsOpen());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_EQ(Status(), "Complete");
    EXPECT_EQ(Log().first(), "Connecting to Server");
    EXPECT_EQ(Log().last(), "Transfer Complete");
}

// One served answer and the four values expected from it; an empty string means that the tag
// yields nothing. The name becomes the test's suffix, so it must be unique and made of letters,
// digits or underscores.
struct TagCase {
    const char* name;
    QByteArray answer;
    QString version, message, url, md5;
};

class TagParsing : public VersionCheckTest, public testing::WithParamInterface<TagCase> {};

TEST_P(TagParsing, FindsEachTagPairByItself) {
    const TagCase& c = GetParam();
    ServeAnswer(c.answer);
    // Built on the stack rather than through Start(), which would delete the checker and its
    // parsed record before the fields could be compared.
    VersionCheck check(std::chrono::seconds(5));
    check.CheckVer(true);
    ASSERT_TRUE(WaitUntil([&] { return !check.IsActive(); }));
    // The record is null until a check has made one, and the lines below dereference it.
    ASSERT_NE(check.UpdateFile(), nullptr);
    EXPECT_EQ(check.UpdateFile()->cVersion, c.version);
    EXPECT_EQ(check.UpdateFile()->cMessage, c.message);
    EXPECT_EQ(check.UpdateFile()->cURL, c.url);
    EXPECT_EQ(check.UpdateFile()->cMD5, c.md5);
}

// Each tag is searched for in the whole answer, whatever its case or place. In the unclosed case
// the message runs to the end of the text and swallows the other tags, yet version "0.2" and
// digest "cd" are still found by their own searches.
INSTANTIATE_TEST_SUITE_P(
    Answers, TagParsing,
    testing::Values(
        TagCase{"CapitalTags", "<CCURRENTVERSION>0.9</CCURRENTVERSION><CMESSAGE>m</CMESSAGE>", "0.9", "m", "",
                ""},
        TagCase{"AnyOrder",
                "<cDownloadMD5>ab</cDownloadMD5><cDownloadURL>http://h/f</cDownloadURL>"
                "<cMessage>hi</cMessage><cCurrentVersion>0.1</cCurrentVersion>",
                "0.1", "hi", "http://h/f", "ab"},
        TagCase{"UnclosedMessageTakesTheRest",
                "<cMessage>open <cCurrentVersion>0.2</cCurrentVersion><cDownloadMD5>cd</cDownloadMD5>", "0.2",
                "open <cCurrentVersion>0.2</cCurrentVersion><cDownloadMD5>cd</cDownloadMD5>", "", "cd"},
        TagCase{"ValuesKeepTheirBlanksAndLineEnds", "<cCurrentVersion>\n0.3 \n</cCurrentVersion>", "\n0.3 \n",
                "", "", ""},
        TagCase{"ErrorPageFillsNothing", "<html>Not here</html>", "", "", "", ""}),
    [](const testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

TEST_F(VersionCheckTest, RedirectPostsTheCheckAgainAtTheNewAddress) {
    // The count is shared by all checkers in the process, so redirects from an earlier test would
    // spoil the final comparison with 1.
    VersionCheck::ResetRedirectCount();
    stub.SetHandler([&](const HttpStub::Request& request) {
        // Only the first address redirects; the new one answers, which ends the chain after two
        // requests.
        if (request.Path() == ServicePath())
            return HttpStub::Reply::Redirect("/moved/updates.php", 301);
        return HttpStub::Reply::Text(Answer("0.9"));
    });
    VersionCheck check(std::chrono::seconds(5));
    check.CheckVer(false);
    ASSERT_TRUE(WaitUntil([&] { return !check.IsActive(); }));
    ASSERT_EQ(stub.Requests().size(), 2u);
    // followRedirect() resolves the relative address against the one that answered, stores it in
    // cUpdateAddress and calls CheckVer() again. The second request is thus a full check with its
    // form fields, and "Connecting to Server" is logged twice.
    EXPECT_EQ(stub.Requests()[1].Path(), "/moved/updates.php");
    EXPECT_EQ(stub.Requests()[1].FormField("cAction"), "getlatestversion");
    EXPECT_EQ(check.cUpdateAddress, stub.Url("/moved/updates.php"));
    EXPECT_EQ(Log().mid(0, 3), QStringList({"Connecting to Server",
                                            "     Server reports 301 or 302: Moved. Following Redirect",
                                            "Connecting to Server"}));
    EXPECT_EQ(VersionCheck::RedirectCount(), 1);
}

// The stub redirects without end. The first request and five followed redirects make six requests;
// the sixth redirect raises the count to 6, which is above the limit of 5, and fails.
TEST_F(VersionCheckTest, AtMostFiveRedirectsAreFollowedInARun) {
    VersionCheck::ResetRedirectCount();
    stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::Redirect("/again"); });
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(stub.Requests().size(), 6u);
    EXPECT_EQ(Status(), "Server Error. Please Try Again Later.");
    EXPECT_EQ(Log().mid(Log().size() - 2), QStringList({"     Server reports 301 or 302: Moved.",
                                                        "          Already followed five redirects. Fail."}));
    EXPECT_FALSE(QFile::exists(TempFile("Vantrel.upd")));
    ExpectFailureButtons();

    // The count is not reset by a new check: its first redirect fails at once.
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(stub.Requests().size(), 7u);
    // The failed redirect is counted as well: six from the first check and one from the second.
    EXPECT_EQ(VersionCheck::RedirectCount(), 7);
    // Leaves a fresh count, or a later test in this process would have its first redirect refused.
    VersionCheck::ResetRedirectCount();
}

// A status other than 200, the one log line it must produce, and whether it also marks the window
// as cancelled.
struct StatusCase {
    int status;
    const char* logLine;
    bool cancels;
};

class FailureStatus : public VersionCheckTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(FailureStatus, EndsTheConversationWithAServerError) {
    // The body is a complete offer of a newer version, so reading it in spite of the status would
    // raise a dialog and fail the test.
    ServeAnswer(Answer("9.0", "http://127.0.0.1:9/f"), GetParam().status);
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(Status(), "Server Error. Please Try Again Later.");
    EXPECT_EQ(Log(), QStringList({"Connecting to Server", GetParam().logLine}));
    // Of the handled statuses, just 404 calls SetCancelled(true).
    EXPECT_EQ(Window().cancel, GetParam().cancels);
    EXPECT_TRUE(Dialogs().isEmpty()) << "the body of a failed answer is not read";
    ExpectFailureButtons();
}

// 204 is a success in HTTP but takes the default branch here, because an answer is accepted with
// 200 alone.
INSTANTIATE_TEST_SUITE_P(
    Statuses, FailureStatus,
    testing::Values(StatusCase{403, "     Server reports 403: Forbidden! Unable To Download", false},
                    StatusCase{404, "     Server reports 404: File Not Found! Unable To Download!", true},
                    StatusCase{500, "     Unexpected HTTP Response: 500. Cannot Continue.", false},
                    StatusCase{204, "     Unexpected HTTP Response: 204. Cannot Continue.", false}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::to_string(info.param.status); });

TEST_F(VersionCheckTest, UnreachableServiceReportsTheSocketError) {
    // Points the check at a loopback port where no server is expected, so the connection fails
    // before any headers arrive.
    qputenv("VANTREL_UPDATE_SERVICE", "http://127.0.0.1:9/updates/updatesmain.php");
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(Status(), "An Error Ocurred While Updating.");
    EXPECT_EQ(Log(), QStringList({"Connecting to Server", "Error 102 ocurred during transfer",
                                  "     Error Returned Was: 102, Connection Lost"}));
    // Nothing was received; reportError() fills the bar when it ends the conversation.
    EXPECT_EQ(Window().ProgressBar1().value(), 100);
    ExpectFailureButtons();
}

TEST_F(VersionCheckTest, FolderPlantedUnderTheAnswerNameNeitherStopsTheCheckNorIsTouched) {
    ServeAnswer(Answer("1.0"));
    // Occupies the answer's file name in the shared temporary folder with a directory that is not
    // empty. The check writes inside its own private folder, so the names do not collide and its
    // clean-up leaves this one alone.
    QDir(temp->path()).mkpath("Vantrel.upd/inside");
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(Dialogs(), QStringList({"You Have The Latest Version."}));
    EXPECT_EQ(TempEntries(), QStringList({"Vantrel.upd"}));
    EXPECT_TRUE(QFileInfo(TempFile("Vantrel.upd/inside")).isDir());
}

TEST_F(VersionCheckTest, AnswerBeyondItsLimitFailsAsItArrives) {
    // The padding alone equals the limit, so the valid offer in front of it takes the total over.
    // In pieces of 256 KiB, four make exactly 1 MiB and the short fifth exceeds it.
    const QByteArray answer =
        Answer("9.0", "http://127.0.0.1:9/f") + QByteArray(VersionCheck::kAnswerLimit, ' ');
    stub.SetHandler([answer](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(answer);
        reply.pieceSize = 256 * 1024;
        return reply;
    });
    ASSERT_TRUE(RunCheck(false));
    EXPECT_TRUE(Dialogs().isEmpty()) << "no part of the answer is read";
    EXPECT_EQ(Status(), "An Error Ocurred While Updating.");
    // 104 is the code that errorDetail() knows as kAnswerTooLong.
    EXPECT_EQ(Log().mid(Log().size() - 2),
              QStringList({"Error 104 ocurred during transfer",
                           "     Error Returned Was: 104, Answer Too Large; File Removed"}));
    ExpectFailureButtons();
}

TEST_F(VersionCheckTest, MissingTemporaryFolderIsReportedAndClosesTheWindow) {
    Window().AppendLog("earlier");
    // Qt takes the temporary folder from TMPDIR on Unix; this one does not exist, so no private
    // folder can be made in it.
    qputenv("TMPDIR", QDir(temp->path()).filePath("gone").toUtf8());
    QPointer<VersionCheck> check = VersionCheck::Start(false);
    // Checked before any waiting: the failure is reported inside Start() itself, not from a later
    // event.
    EXPECT_EQ(Dialogs(), QStringList({"The temporary folder is not available."}));
    EXPECT_FALSE(VersionWindow::IsOpen());
    EXPECT_TRUE(WaitUntil([&] { return check.isNull(); }));
    EXPECT_TRUE(stub.Requests().empty());
}

TEST_F(VersionCheckTest, ProgressAdvancesTheStatusAndLogsTheTransferOnce) {
    // More than 30000 bytes in pieces of 10000 make at least four pieces, enough for the status
    // text to advance several times.
    const QByteArray answer = Answer("1.0") + QByteArray(30000, ' ');
    stub.SetHandler([answer](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(answer);
        reply.pieceSize = 10000;
        reply.pieceDelayMs = 20;
        return reply;
    });
    QStringList statuses;
    QPointer<VersionCheck> check = VersionCheck::Start(true, std::chrono::seconds(5));
    ASSERT_TRUE(WaitUntil([&] {
        // Samples the status on each poll and keeps changes only. IsOpen() comes first so that the
        // window is not asked for its text before it exists.
        if (VersionWindow::IsOpen() && (statuses.isEmpty() || statuses.last() != Status()))
            statuses.append(Status());
        return check.isNull();
    }));
    // Progress events log this line unless it is already the last one, so several pieces leave a
    // single entry.
    EXPECT_EQ(Log().count("Beginning Transfer"), 1);
    // The headers set "Receiving data.", which matches no step of nextReceivingText(), so the
    // first piece starts at "Receiving" and the next adds a dot.
    EXPECT_TRUE(statuses.contains("Receiving")) << statuses.join('|').toStdString();
    EXPECT_TRUE(statuses.contains("Receiving.")) << statuses.join('|').toStdString();
    EXPECT_EQ(Window().ProgressBar1().value(), 100);
    EXPECT_EQ(Window().StaticText3().text(), VersionCheck::prettyBytes(answer.size()));
}

TEST_F(VersionCheckTest, CancelAbortsTheTransferAtTheNextProgress) {
    stub.SetHandler([&](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(Answer("9.0") + QByteArray(40000, ' '));
        reply.pieceSize = 10000;
        reply.pieceDelayMs = 100;
        return reply;
    });
    QPointer<VersionCheck> check = VersionCheck::Start(false, std::chrono::seconds(5));
    // Waits for the first progress event; with 100 ms between pieces, the transfer is still
    // running when the button is clicked.
    ASSERT_TRUE(WaitUntil([&] { return Log().contains("Beginning Transfer"); }));
    Window().stopDone().click();
    // The click changes the status at once, but the transfer goes on until the next piece, when
    // Event_ReceiveProgress() sees the flag, closes the connection and raises the alert.
    EXPECT_EQ(Status(), "Operation Cancelled");
    ASSERT_TRUE(WaitUntil([&] { return check.isNull(); }));
    EXPECT_EQ(Dialogs(), QStringList({"Transfer Aborted"}));
    EXPECT_EQ(Log().last(), "Update Aborted!");
    EXPECT_FALSE(QFile::exists(TempFile("Vantrel.upd")));
}

TEST_F(VersionCheckTest, TwoChecksAtOnceWriteIntoTheOneWindow) {
    stub.SetHandler([](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(Answer("0.1"));
        // The delay holds both answers back until both checks have started.
        reply.delayMs = 50;
        return reply;
    });
    QPointer<VersionCheck> daily = VersionCheck::Start(true, std::chrono::seconds(5));
    QPointer<VersionCheck> user = VersionCheck::Start(false, std::chrono::seconds(5));
    EXPECT_EQ(Log(), QStringList({"Connecting to Server", "Connecting to Server"}));
    ASSERT_TRUE(WaitUntil([&] { return daily.isNull() && user.isNull(); }));
    EXPECT_EQ(stub.Requests().size(), 2u);
    // One dialog for two answers: the silent check raises none.
    EXPECT_EQ(Dialogs(), QStringList({"You Have The Latest Version."}));
    EXPECT_EQ(Log().count("Transfer Complete"), 2);
}

TEST_F(VersionCheckTest, ClosingTheWindowDuringACheckReportsIntoAFreshOne) {
    stub.SetHandler([](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(Answer("0.1"));
        reply.delayMs = 50;
        return reply;
    });
    QPointer<VersionCheck> check = VersionCheck::Start(true, std::chrono::seconds(5));
    // Closes the window while the answer is still held back. The checker keeps no view of its own
    // but asks for one at each step, so the headers open a new window, whose log lacks "Connecting
    // to Server".
    Window().close();
    ASSERT_TRUE(WaitUntil([&] { return check.isNull(); }));
    ASSERT_TRUE(VersionWindow::IsOpen());
    EXPECT_EQ(Log().first(), "     Headers received");
    // The fresh window is visible even though the check is silent.
    EXPECT_TRUE(Window().isVisible());
}

// The daily check's answer that arrives while a generation writes and yields waits for its end:
// its question opens only when the generation is over and its writes are committed.
TEST_F(VersionCheckTest, AnAnswerDuringALongOperationWaitsUntilItHasEnded) {
    ServeAnswer(Answer("99.0", stub.Url("/new.tar.gz").toUtf8(), "abc"));
    // What held at the moment a dialog was requested; read afterwards it would show nothing, since
    // both conditions have ended by then.
    struct Asked {
        QString title;
        bool sliceHoldsWrites;
        bool operationRuns;
    };
    std::vector<Asked> asked;
    platform::SetDialogResponder([&](const platform::DialogRequest& request) {
        asked.push_back({request.title, app->oDB->InTransaction(), platform::LongOperation::IsRunning()});
        return 1; // "Cancel"
    });
    QPointer<VersionCheck> check;
    {
        // Order matters: slices is declared after generation and so destroyed before it. The
        // writes are finished while the operation still runs, and a question released by its end
        // finds no open transaction.
        const platform::LongOperation generation(GeneratingStopQuestion());
        // Limits set far above what this test writes, so that the slice stays open across the
        // yields.
        const WriteSlices slices(*app, {100000, std::chrono::hours(1)});
        int written = 0;
        const auto writeAndYield = [&] {
            EXPECT_TRUE(app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)",
                                        {QStringLiteral("n%1.com").arg(++written)}));
        };
        check = VersionCheck::Start(true, std::chrono::seconds(5));
        ASSERT_TRUE(WaitUntil([&] {
            writeAndYield();
            // The request being over is enough here; the step that would ask is still held back by
            // whenIdle().
            return !check || !check->IsActive();
        }));
        // Twenty more rounds of writing and event handling give a question that is not held back
        // every chance to open.
        for (int i = 0; i < 20; ++i) {
            writeAndYield();
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(asked.empty());
    }
    ASSERT_TRUE(WaitUntil([&] { return check.isNull(); }));
    // Guards the indexing below and shows that the delayed step ran once, not once per yield.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "New Version 99.0 Available");
    EXPECT_FALSE(asked[0].sliceHoldsWrites);
    EXPECT_FALSE(asked[0].operationRuns);
}

} // namespace
