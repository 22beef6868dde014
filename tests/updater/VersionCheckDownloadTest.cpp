#include "platform/Md5.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A service that offers version 9.9 for download from the same stub.
class VersionCheckDownloadTest : public UpdaterFixture {
protected:
    void SetUp() override {
        UpdaterFixture::SetUp();
        payload = QByteArray(70000, 'p') + "end";
        stub.SetHandler([this](const HttpStub::Request& request) { return Serve(request); });
    }
    HttpStub::Reply Serve(const HttpStub::Request& request) {
        if (request.Path() == ServicePath())
            return HttpStub::Reply::Text(Answer("9.9", downloadUrl.toUtf8(), servedDigest.toUtf8()));
        if (request.Path() == "/moved/Vantrel-9.9.tar.gz")
            return HttpStub::Reply::Redirect("/files/Vantrel-9.9.tar.gz");
        HttpStub::Reply reply = HttpStub::Reply::Text(payload);
        reply.pieceSize = 20000;
        return reply;
    }
    bool RunCheck(bool silent) {
        QPointer<VersionCheck> check = VersionCheck::Start(silent, std::chrono::seconds(5));
        return WaitUntil([&] { return check.isNull(); });
    }
    QString Status() { return Window().Status().text(); }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& request : dialogs.Requests())
            titles.append(request.title);
        return titles;
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray payload;
    QString downloadUrl = stub.Url("/files/Vantrel-9.9.tar.gz");
    QString servedDigest = platform::Md5Hex(QByteArray(70000, 'p') + "end");
};

TEST_F(VersionCheckDownloadTest, VerifiedDownloadIsLaunchedAndTheProgramQuits) {
    dialogs.Answer("OK");
    dialogs.Answer("Yes");
    ASSERT_TRUE(RunCheck(true));

    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(Titles(), QStringList({"New Version 9.9 Available", "Download Complete"}));
    EXPECT_EQ(Dialogs()[0], "The latest version is 9.9 while you have version " +
                                QString::number(app->MajorVersion()) + "." +
                                QString::number(app->MinorVersion()) +
                                "\n\nWould You Like To Download The Update Now?");
    EXPECT_EQ(Dialogs()[1], "Download Complete, Would You Like To Launch The Update?");
    EXPECT_EQ(dialogs.Requests()[0].buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(dialogs.Requests()[1].buttons, QStringList({"Yes", "No"}));

    ASSERT_EQ(stub.Requests().size(), 2u);
    EXPECT_EQ(stub.Requests()[1].method, "GET");
    EXPECT_EQ(stub.Requests()[1].headers.value("user-agent"), "App Updater 1.8");
    EXPECT_EQ(desktop.openedFiles, QStringList({TempFile("Vantrel-9.9.tar.gz")}));
    EXPECT_EQ(Read(TempFile("Vantrel-9.9.tar.gz")), payload);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 0);
    EXPECT_TRUE(Window().isVisible()) << "the download shows the window a silent check hid";
    EXPECT_EQ(Status(), "Launching Update");
    EXPECT_TRUE(Log().contains("Download commenced."));
    EXPECT_TRUE(Log().contains("     File Verified!"));
    EXPECT_FALSE(Log().contains("Connection Established")) << "a silent check's download does not report it";
}

struct DigestCase {
    const char* name;
    bool verified;
};

class ServedDigest : public VersionCheckDownloadTest, public testing::WithParamInterface<DigestCase> {};

TEST_P(ServedDigest, OnlyAMatchingDigestIsLaunched) {
    const QString exact = servedDigest;
    const std::string name = GetParam().name;
    if (name == "lower")
        servedDigest = exact.toLower();
    else if (name == "blank")
        servedDigest = " " + exact;
    else if (name == "none")
        servedDigest.clear();
    else if (name == "other")
        servedDigest = platform::Md5Hex("other");
    dialogs.Answer("OK");
    dialogs.Answer(GetParam().verified ? "Yes" : "OK");
    ASSERT_TRUE(RunCheck(false));
    if (GetParam().verified) {
        EXPECT_EQ(desktop.openedFiles.size(), 1);
        EXPECT_TRUE(app->QuitRequested());
        return;
    }
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
    EXPECT_FALSE(app->QuitRequested());
    EXPECT_EQ(Dialogs().last(), "File Failed Verification!");
    EXPECT_EQ(Log().last(), "     File Not Verified.");
    EXPECT_TRUE(QFile::exists(TempFile("Vantrel-9.9.tar.gz"))) << "the file stays in the temporary folder";
    EXPECT_EQ(Status(), "Complete");
    EXPECT_EQ(Window().stopDone().text(), "Done");
    EXPECT_FALSE(Window().startTry().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Digests, ServedDigest,
                         testing::Values(DigestCase{"upper", true}, DigestCase{"lower", true},
                                         DigestCase{"blank", false}, DigestCase{"none", false},
                                         DigestCase{"other", false}),
                         [](const testing::TestParamInfo<DigestCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VersionCheckDownloadTest, DeclinedLaunchMovesTheFileToTheDesktop) {
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(Dialogs().last(), "The Update File Has Been Saved To Your Desktop");
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), payload);
    EXPECT_FALSE(QFile::exists(TempFile("Vantrel-9.9.tar.gz")));
    EXPECT_TRUE(Log().contains("Upgrade Not Installed. File saved to desktop."));
    EXPECT_EQ(Log().count("Connection Established"), 1) << "only the download reports its connection";
    EXPECT_EQ(Status(), "Complete");
    EXPECT_EQ(Window().stopDone().text(), "Done");
    EXPECT_FALSE(Window().startTry().isEnabled());
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(VersionCheckDownloadTest, DeclinedOfferDownloadsNothing) {
    dialogs.Answer("Cancel");
    ASSERT_TRUE(RunCheck(true));
    EXPECT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(Status(), "Upgrade Canceled.");
    EXPECT_EQ(Log().last(), "User declined to upgrade. Done.");
    EXPECT_EQ(Window().startTry().text(), "Retry");
    EXPECT_TRUE(Window().startTry().isEnabled());
    EXPECT_EQ(Window().stopDone().text(), "Done");
    EXPECT_EQ(Window().ProgressBar1().value(), 100);
    EXPECT_FALSE(Window().isVisible()) << "a silent check that is declined stays hidden";
}

TEST_F(VersionCheckDownloadTest, NewVersionWithoutAddressIsOnlyAnnounced) {
    downloadUrl = "   ";
    ASSERT_TRUE(RunCheck(true));
    EXPECT_EQ(Dialogs(),
              QStringList({"There is a new version on the server: 9.9\nHowever we are unable to retrieve "
                           "that version.  Please visit the web site for download."}));
    EXPECT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(Status(), "Complete");
}

TEST_F(VersionCheckDownloadTest, AddressEndingInASlashFailsTheSilentDownloadWithCodeOne) {
    downloadUrl = stub.Url("/files/");
    dialogs.Answer("OK");
    ASSERT_TRUE(RunCheck(true));
    EXPECT_EQ(Dialogs().last(), "HTTP Error: 1 occured while attempting to update.");
    EXPECT_EQ(Log().last(), "Download commenced.") << "a silent download's error adds no log line";
    EXPECT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(Window().startTry().text(), "Retry");
    EXPECT_TRUE(Window().startTry().isEnabled());
    EXPECT_EQ(Window().stopDone().text(), "Close");
}

TEST_F(VersionCheckDownloadTest, RedirectedDownloadKeepsTheServedRecord) {
    VersionCheck::ResetRedirectCount();
    downloadUrl = stub.Url("/moved/Vantrel-9.9.tar.gz");
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));
    ASSERT_EQ(stub.Requests().size(), 3u);
    EXPECT_EQ(stub.Requests()[2].Path(), "/files/Vantrel-9.9.tar.gz");
    EXPECT_EQ(stub.Requests()[2].method, "GET");
    EXPECT_TRUE(Log().contains("     File Verified!"));
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), payload);
    VersionCheck::ResetRedirectCount();
}

} // namespace
