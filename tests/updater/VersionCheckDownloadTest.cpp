/*
 * Runs whole update checks against a loopback stub and tests what becomes of the downloaded file:
 * launched, saved in the user's folders, kept in place or removed. A test first sets the address
 * and digest to be served and scripts its dialog answers in the order the questions will come. It
 * then starts a check and runs the event loop until the check object is gone. Only then does it
 * compare the recorded dialogs, requests, log, window state and folders. What holds only while a
 * dialog is up is captured through the dialog recorder's whileAsked callback.
 */
#include "platform/Md5.h"
#include "tests/support/FloodServer.h"
#include "tests/support/QtPrinting.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <sys/stat.h>

namespace {

// A service that offers version 9.9 for download from the same stub.
class VersionCheckDownloadTest : public UpdaterFixture {
protected:
    // The handler calls Serve for each request and so reads downloadUrl and servedDigest at that
    // moment. A test body can therefore still change them after SetUp, as long as it does so
    // before the check asks.
    void SetUp() override {
        UpdaterFixture::SetUp();
        stub.SetHandler([this](const HttpStub::Request& request) { return Serve(request); });
    }
    // Only the service path and the one moved path are special. Any other path gets the payload,
    // so a test can invent odd file addresses without adding a route.
    HttpStub::Reply Serve(const HttpStub::Request& request) {
        if (request.Path() == ServicePath())
            return HttpStub::Reply::Text(Answer("9.9", downloadUrl.toUtf8(), servedDigest.toUtf8()));
        if (request.Path() == "/moved/Vantrel-9.9.tar.gz")
            return HttpStub::Reply::Redirect("/files/Vantrel-9.9.tar.gz");
        HttpStub::Reply reply = HttpStub::Reply::Text(payload);
        // The payload is kAnswerLimit + 70003 bytes and a piece is 65536, so the body needs at
        // least two pieces and the client has to put the file together from several writes.
        reply.pieceSize = 64 * 1024;
        return reply;
    }
    // The QPointer turns null when the check is destroyed, and that ends the wait. True therefore
    // means that the check ended within WaitUntil's default 5000 ms, not that an update was found
    // or verified.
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
    // A file that cannot be opened reads as empty, just like an empty one. Comparing with the
    // non-empty payload thus also proves that the file exists.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The mask drops the file type but keeps the setuid, setgid and sticky bits along with the
    // permissions, so an expected 0700 excludes those too. A failed stat gives -1, which equals no
    // mode.
    static int ModeOf(const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    }

    // Larger than an update answer may be: the download has no such limit.
    QByteArray payload = QByteArray(VersionCheck::kAnswerLimit + 70000, 'p') + "end";
    // The stub belongs to the base class, so it is already constructed when this initializer asks
    // for its address.
    QString downloadUrl = stub.Url("/files/Vantrel-9.9.tar.gz");
    // Has to stay declared after payload: members are initialised in declaration order, and the
    // digest is taken from those bytes.
    QString servedDigest = platform::Md5Hex(payload);
};

// The full path of a silent check: offer accepted, file fetched and verified, launch accepted,
// quit requested with exit code 0.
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
    // Escape has to stand for the declining button in both questions, so that dismissing one
    // neither starts a download nor launches a file.
    EXPECT_EQ(DialogRecorder::EscapeCaption(dialogs.Requests()[0]), "Cancel");
    EXPECT_EQ(DialogRecorder::EscapeCaption(dialogs.Requests()[1]), "No");

    // One request asks the service and one fetches the file. They are recorded in order, so index
    // 1 is the download.
    ASSERT_EQ(stub.Requests().size(), 2u);
    EXPECT_EQ(stub.Requests()[1].method, "GET");
    EXPECT_EQ(stub.Requests()[1].headers.value("user-agent"), "App Updater 1.8");
    // The launched file is the checked one, kept in the check's private folder.
    ASSERT_EQ(desktop.openedFiles.size(), 1);
    const QFileInfo launched(desktop.openedFiles[0]);
    EXPECT_EQ(launched.fileName(), "Vantrel-9.9.tar.gz");
    // The temporary folder's only entry is the folder that directly holds the launched file, so
    // nothing was left beside it.
    EXPECT_EQ(TempEntries(), QStringList({launched.dir().dirName()}));
    EXPECT_EQ(ModeOf(launched.path()), 0700);
    EXPECT_EQ(Read(launched.filePath()), payload);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 0);
    EXPECT_TRUE(Window().isVisible()) << "the download shows the window a silent check hid";
    EXPECT_EQ(Status(), "Launching Update");
    EXPECT_TRUE(Log().contains("Download commenced."));
    EXPECT_TRUE(Log().contains("     File Verified!"));
    EXPECT_FALSE(Log().contains("Connection Established")) << "a silent check's download does not report it";
}

// The name does two jobs: the test body picks the served digest by it, and it becomes the suffix
// of the test's name.
struct DigestCase {
    const char* name;
    bool verified;
};

class ServedDigest : public VersionCheckDownloadTest, public testing::WithParamInterface<DigestCase> {};

// Serves variants of the right digest and expects a launch only if the digest matches, whatever
// its letter case. A refused file has to be removed and must lead neither to a launch nor to a
// quit.
TEST_P(ServedDigest, OnlyAMatchingDigestIsLaunched) {
    const QString exact = servedDigest;
    const std::string name = GetParam().name;
    // "upper" takes no branch and serves the digest just as Md5Hex returns it. "blank" puts a
    // space in front, which has to be refused, so the comparison must not trim. "other" is a
    // well-formed digest, but of different bytes.
    if (name == "lower")
        servedDigest = exact.toLower();
    else if (name == "blank")
        servedDigest = " " + exact;
    else if (name == "none")
        servedDigest.clear();
    else if (name == "other")
        servedDigest = platform::Md5Hex("other");
    dialogs.Answer("OK");
    // The second dialog is the launch question after a match and the failure alert otherwise, so
    // the scripted answer has to follow the case.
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
    EXPECT_TRUE(TempEntries().isEmpty()) << "the unverified file goes with the check's folder";
    EXPECT_EQ(Status(), "Complete");
    EXPECT_EQ(Window().stopDone().text(), "Done");
    // A failed verification offers no retry, whereas a declined offer leaves this button enabled
    // as "Retry".
    EXPECT_FALSE(Window().startTry().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Digests, ServedDigest,
                         testing::Values(DigestCase{"upper", true}, DigestCase{"lower", true},
                                         DigestCase{"blank", false}, DigestCase{"none", false},
                                         DigestCase{"other", false}),
                         [](const testing::TestParamInfo<DigestCase>& info) {
                             return std::string(info.param.name);
                         });

// Declining the launch still keeps the verified download: it moves out of the private folder to
// the desktop, and the program goes on running.
TEST_F(VersionCheckDownloadTest, DeclinedLaunchMovesTheFileToTheDesktop) {
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));
    // The offer and the launch question come first, and the alert naming the saved path follows
    // them, hence last().
    EXPECT_EQ(Dialogs().last(),
              "The Update File Has Been Saved To Your Desktop\n\n" + DesktopFile("Vantrel-9.9.tar.gz"));
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), payload);
    EXPECT_TRUE(TempEntries().isEmpty());
    EXPECT_TRUE(Log().contains("Upgrade Not Installed. File saved to desktop."));
    EXPECT_EQ(Log().count("Connection Established"), 1) << "only the download reports its connection";
    EXPECT_EQ(Status(), "Complete");
    EXPECT_EQ(Window().stopDone().text(), "Done");
    EXPECT_FALSE(Window().startTry().isEnabled());
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(VersionCheckDownloadTest, AnUpdateThatCannotBeLaunchedIsSavedAndSaid) {
    desktop.filesOpen = false;
    dialogs.Answer("OK");
    dialogs.Answer("Yes");
    ASSERT_TRUE(RunCheck(false));
    // The recorder notes the attempt even though filesOpen makes it fail, so a size of 1 shows
    // that one launch was tried, not that it worked.
    ASSERT_EQ(desktop.openedFiles.size(), 1);
    EXPECT_EQ(Dialogs().last(), "The update could not be launched.\n\nThe Update File Has Been Saved To Your "
                                "Desktop\n\n" +
                                    DesktopFile("Vantrel-9.9.tar.gz"));
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), payload);
    EXPECT_TRUE(TempEntries().isEmpty()) << "nothing is kept in the private folder";
    EXPECT_TRUE(Log().contains("Upgrade Not Installed. File saved to desktop."));
    EXPECT_FALSE(app->QuitRequested());
}

// With the offer declined, the service request stays the only one. The window is left ready for
// another try, with its progress bar full.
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
    // An address of spaces only has to count as none. No answer is scripted, because the single
    // dialog is an announcement without an offer.
    downloadUrl = "   ";
    ASSERT_TRUE(RunCheck(true));
    EXPECT_EQ(Dialogs(),
              QStringList({"There is a new version on the server: 9.9\nHowever we are unable to retrieve "
                           "that version.  Please visit the web site for download."}));
    EXPECT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(Status(), "Complete");
}

TEST_F(VersionCheckDownloadTest, NameTooLongForAFileDownloadsUnderTheProductsName) {
    // 300 characters exceed the 255 bytes that common Linux file systems allow for a name, so the
    // name from the address cannot be used. The fallback is product and version without an
    // extension.
    downloadUrl = stub.Url("/files/" + QString(300, 'n'));
    dialogs.Answer("OK");
    dialogs.Answer("Yes");
    ASSERT_TRUE(RunCheck(true));
    EXPECT_EQ(stub.Requests().size(), 2u);
    ASSERT_EQ(desktop.openedFiles.size(), 1);
    const QFileInfo launched(desktop.openedFiles[0]);
    EXPECT_EQ(launched.fileName(), "Vantrel-9.9");
    EXPECT_EQ(Read(launched.filePath()), payload);
    EXPECT_EQ(Status(), "Launching Update");
}

TEST_F(VersionCheckDownloadTest, RedirectedDownloadKeepsTheServedRecord) {
    // The count is reset through the class, not through one check, so it outlasts a check.
    // Resetting it before and after keeps redirects of other tests out of this one, and this one's
    // out of theirs.
    VersionCheck::ResetRedirectCount();
    downloadUrl = stub.Url("/moved/Vantrel-9.9.tar.gz");
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));
    // The three requests are the service, the moved address and the redirect's target. The digest
    // served with the first address still has to verify the file that comes from the last.
    ASSERT_EQ(stub.Requests().size(), 3u);
    EXPECT_EQ(stub.Requests()[2].Path(), "/files/Vantrel-9.9.tar.gz");
    EXPECT_EQ(stub.Requests()[2].method, "GET");
    EXPECT_TRUE(Log().contains("     File Verified!"));
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), payload);
    VersionCheck::ResetRedirectCount();
}

// Both links lead to a file with known contents, so a download that wrote through either name in
// the temporary folder would change that file.
TEST_F(VersionCheckDownloadTest, LinksPlantedUnderTheOldNamesAreLeftUntouched) {
    const QString victim = QDir(home->path()).filePath("victim.txt");
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    const QStringList names = {"Vantrel-9.9.tar.gz", "Vantrel.upd"};
    for (const QString& name : names)
        ASSERT_TRUE(QFile::link(victim, TempFile(name)));
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));

    EXPECT_EQ(Read(victim), "mine");
    // List equality also compares order, so names has to be written in the order in which
    // TempEntries lists the folder.
    EXPECT_EQ(TempEntries(), names) << "the links alone remain; the check's folder is gone";
    for (const QString& name : names)
        EXPECT_EQ(QFileInfo(TempFile(name)).symLinkTarget(), victim) << name.toStdString();
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), payload);
}

TEST_F(VersionCheckDownloadTest, HostileAddressGivesTheProductNameWithTheVersion) {
    // Decoded, the last path segment reads "../../.bashrc", and the query carries a path as well.
    // Neither may shape the local name, so the file is saved as "Vantrel-9.9".
    downloadUrl = stub.Url("/files/..%2F..%2F.bashrc?name=/etc/passwd");
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));
    EXPECT_EQ(Read(DesktopFile("Vantrel-9.9")), payload);
    // The listing includes hidden entries, so a ".bashrc" written to the desktop would show up
    // here.
    EXPECT_EQ(QDir(DesktopFile("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"Vantrel-9.9"}));
}

TEST_F(VersionCheckDownloadTest, UpdateWithNowhereToGoIsKeptAndItsPathNamed) {
    // A home that is no folder has no Desktop and no download folder either.
    const QString notAFolder = QDir(home->path()).filePath("plain-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Set before the check starts, so that its search for a place to save the file already meets
    // the unusable home.
    qputenv("HOME", notAFolder.toUtf8());
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));

    ASSERT_EQ(TempEntries().size(), 1) << "the folder stays for the file it holds";
    // TempEntries gives bare names; TempFile turns the folder's name back into a full path.
    const QString kept = QDir(TempFile(TempEntries()[0])).filePath("Vantrel-9.9.tar.gz");
    EXPECT_EQ(Read(kept), payload);
    EXPECT_EQ(Dialogs().last(), "The Update File Could Not Be Moved. It Has Been Kept At\n\n" + kept);
    EXPECT_TRUE(Log().contains("Upgrade Not Installed. File could not be moved."));
}

TEST_F(VersionCheckDownloadTest, EndlessDownloadStopsAtItsBoundAndIsRemovedAtOnce) {
    FloodServer flood;
    downloadUrl = flood.Url();
    constexpr qint64 bound = 1024 * 1024;
    QPointer<VersionCheck> check;
    // Both flags start at the opposite of what is expected, so the test fails if the callback
    // never gets past its guard.
    bool fileAtTheAlert = true;
    bool folderAtTheAlert = false;
    dialogs.whileAsked = [&](const platform::DialogRequest&) {
        // Dialogs that come up before the check has an update to download, or once the check is
        // gone, have no local file to look at.
        if (!check || !check->lUpdate)
            return;
        const QFileInfo file(check->UpdateFile()->localFile);
        fileAtTheAlert = file.exists();
        folderAtTheAlert = file.dir().exists();
    };
    dialogs.Answer("OK");
    // RunCheck does not fit here, because the limit has to be set on the check object after Start
    // and before WaitUntil runs the event loop.
    check = VersionCheck::Start(true, std::chrono::seconds(5));
    check->SetDownloadLimit(bound);
    ASSERT_TRUE(WaitUntil([&] { return check.isNull(); }, 20000));

    EXPECT_EQ(Dialogs().last(), "HTTP Error: 104 occured while attempting to update.");
    EXPECT_FALSE(fileAtTheAlert) << "the file is gone before the user is told";
    EXPECT_TRUE(folderAtTheAlert);
    EXPECT_EQ(Window().stopDone().text(), "Close");
    EXPECT_TRUE(TempEntries().isEmpty());
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
}

TEST_F(VersionCheckDownloadTest, DownloadLongerThanItsAnnouncedLengthStopsThereAndIsNotKept) {
    // The body has to be longer than this for the test to mean anything. With a payload of
    // kAnswerLimit + 70003 bytes, kAnswerLimit must stay above 29997.
    constexpr int announced = 100000;
    stub.SetHandler([this](const HttpStub::Request& request) {
        HttpStub::Reply reply = Serve(request);
        if (request.Path() != ServicePath()) {
            // The stub's own Content-Length is switched off, so the false one appended next is the
            // only one sent.
            reply.announceLength = false;
            reply.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray::number(announced)));
        }
        return reply;
    });
    QPointer<VersionCheck> check;
    // No file size is negative, so -1 shows that the failure alert never came. A missing file
    // would give 0.
    qint64 sizeAtTheAlert = -1;
    dialogs.whileAsked = [&](const platform::DialogRequest& request) {
        if (check && request.text == "File Failed Verification!")
            sizeAtTheAlert = QFileInfo(check->UpdateFile()->localFile).size();
    };
    dialogs.Answer("OK");
    check = VersionCheck::Start(false, std::chrono::seconds(5));
    ASSERT_TRUE(WaitUntil([&] { return check.isNull(); }, 20000));

    // The file holds exactly the announced 100000 bytes. The served digest covers the whole
    // payload, so this shortened file fails verification.
    EXPECT_EQ(sizeAtTheAlert, announced);
    EXPECT_EQ(Window().StaticText3().text(), VersionCheck::prettyBytes(announced));
    EXPECT_TRUE(TempEntries().isEmpty());
    EXPECT_TRUE(desktop.openedFiles.isEmpty());
}

// One row sets up the home folder and states the outcome expected there. desktopTaken requires
// desktop, since the earlier file is written into that folder.
struct SaveCase {
    const char* name;
    bool desktop;          // a Desktop folder exists
    bool desktopTaken;     // it already holds a file of the download's name
    bool downloads;        // a Downloads folder exists
    const char* folder;    // where the file is saved, within the home folder
    const char* savedName; // under which name
    const char* place;     // how the alert names that folder
    const char* status;    // and the status and the log
    const char* log;
};

class SaveDeclinedUpdate : public VersionCheckDownloadTest, public testing::WithParamInterface<SaveCase> {};

// Builds the home folder that the row describes, declines the launch, then checks that the alert,
// status and log all name the place where the file really is.
TEST_P(SaveDeclinedUpdate, AlertNamesWhereTheFileReallyIs) {
    const SaveCase& c = GetParam();
    QDir homeFolder(home->path());
    if (!c.desktop) {
        ASSERT_TRUE(homeFolder.rmdir("Desktop"));
    }
    if (c.desktopTaken) {
        QFile taken(DesktopFile("Vantrel-9.9.tar.gz"));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        // The text reaches the disk when the QFile is destroyed at the end of this block, before
        // the check starts.
        taken.write("earlier");
    }
    if (c.downloads) {
        ASSERT_TRUE(homeFolder.mkdir("Downloads"));
    }
    // Another window of the program is the active one, as the main window would be.
    Window();
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    QString statusAtTheAlert;
    // The status has to be caught while the alert is up, because by the end of the check it has
    // become "Complete".
    dialogs.whileAsked = [&](const platform::DialogRequest& request) {
        if (request.text.startsWith("The Update File"))
            statusAtTheAlert = Status();
    };
    dialogs.Answer("OK");
    dialogs.Answer("No");
    ASSERT_TRUE(RunCheck(false));

    // In the row whose folder is ".", the joined path reads "home/./name"; cleanPath reduces it to
    // "home/name", the form that the alert shows.
    const QString saved = QDir::cleanPath(homeFolder.filePath(c.folder) + "/" + c.savedName);
    EXPECT_EQ(Read(saved), payload);
    EXPECT_EQ(Dialogs().last(), QString("The Update File Has Been Saved To ") + c.place + "\n\n" + saved);
    EXPECT_EQ(statusAtTheAlert, QString(c.status));
    EXPECT_TRUE(Log().contains(c.log)) << Log().join(u'\n').toStdString();
    // Every message of the check stands above the update window, which stays on top.
    for (const platform::DialogRequest& request : dialogs.Requests())
        EXPECT_EQ(request.parent, &Window()) << request.text.toStdString();
    if (c.desktopTaken) {
        EXPECT_EQ(Read(DesktopFile("Vantrel-9.9.tar.gz")), "earlier") << "an existing file is never replaced";
    }
    EXPECT_TRUE(TempEntries().isEmpty());
    EXPECT_EQ(Status(), "Complete");
}

// The rows fix the order of preference: Desktop even when Downloads exists, then Downloads, then
// the home folder itself. A taken name gets " (2)" before ".tar.gz" and does not send the file to
// another folder.
INSTANTIATE_TEST_SUITE_P(
    Places, SaveDeclinedUpdate,
    testing::Values(SaveCase{"DesktopUnderItsName", true, false, true, "Desktop", "Vantrel-9.9.tar.gz",
                             "Your Desktop", "New Version Saved To Desktop",
                             "Upgrade Not Installed. File saved to desktop."},
                    SaveCase{"DesktopUnderAFreeName", true, true, true, "Desktop", "Vantrel-9.9 (2).tar.gz",
                             "Your Desktop", "New Version Saved To Desktop",
                             "Upgrade Not Installed. File saved to desktop."},
                    SaveCase{"DownloadsWithoutDesktop", false, false, true, "Downloads", "Vantrel-9.9.tar.gz",
                             "Your Download Folder", "New Version Saved To Download Folder",
                             "Upgrade Not Installed. File saved to download folder."},
                    SaveCase{"HomeWithoutEither", false, false, false, ".", "Vantrel-9.9.tar.gz",
                             "Your Home Folder", "New Version Saved To Home Folder",
                             "Upgrade Not Installed. File saved to home folder."}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

} // namespace
