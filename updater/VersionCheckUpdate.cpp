// The steps after the update service's answer: the answer check, the offer, the download, its
// MD5 verification and the launch, and the report of a failed start.
#include "updater/VersionCheck.h"

#include "core/App.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FileMoves.h"
#include "platform/Folders.h"
#include "platform/Md5.h"
#include "updater/DownloadFileName.h"

#include <QDir>
#include <QFileInfo>

// Differs from showFailureButtons() only in the stop caption, "Done" instead of "Close"; a retry
// stays possible in both.
void VersionCheck::showDoneButtons() {
    View().SetRetryButton(QStringLiteral("Retry"), true);
    View().SetStopButton(QStringLiteral("Done"));
}

// Sorts the answer into four ends: unreadable, nothing newer, newer but without an address, and
// newer with an address, which alone leads to the offer.
void VersionCheck::CheckForUpdate() {
    if (!parseUpdateResponse()) {
        platform::Alert(QStringLiteral("Error!"));
        Close();
        return;
    }
    // Only a strictly greater served number counts as new: with 1.0 on both sides, 1.0 < 1.0 is
    // false and the check ends here.
    if (!(nCurrentVersion < oUpdateFile->nVersion)) {
        // A silent check that finds nothing new ends without a dialog or a report.
        if (!lIsSilent) {
            platform::Alert(QStringLiteral("You Have The Latest Version."));
            VersionView& view = View();
            view.SetStatusText(QStringLiteral("Done. Already the latest version."));
            view.AppendLog(QStringLiteral("All operations completed. No new versions were available."));
            showDoneButtons();
        }
        Close();
        return;
    }
    if (oUpdateFile->cURL.trimmed().isEmpty()) {
        platform::Alert(
            QStringLiteral("There is a new version on the server: ") + oUpdateFile->cVersion + u'\n' +
            QStringLiteral("However we are unable to retrieve that version.  Please visit the web "
                           "site for download."));
        return;
    }
    offerDownload();
}

// Blocks in a modal question until the user answers. Ok leads on to the download within the same
// checker; any other answer ends the conversation.
void VersionCheck::offerDownload() {
    View().SetStatusText(QStringLiteral("New version available.  Please confirm download."));
    View().AppendLog(QStringLiteral("New version found. Awaiting user confirmation."));
    const QString& served = oUpdateFile->cVersion;
    const platform::Answer answer = platform::AskQuestion(
        QStringLiteral("The latest version is ") + served + QStringLiteral(" while you have version ") +
            cCurrentVersion + QStringLiteral("\n\nWould You Like To Download The Update Now?"),
        QStringLiteral("New Version ") + served + QStringLiteral(" Available"),
        platform::QuestionButtons::OkCancel);

    // Fetched only after the question, since the user may have closed the window while it was open
    // and an earlier reference could be stale.
    VersionView& view = View();
    if (answer == platform::Answer::Ok) {
        view.SetStatusText(QStringLiteral("Downloading latest version..."));
        view.AppendLog(QStringLiteral("Download commenced."));
        // Must be set before the request: it makes answerComplete() go on to launchUpdate()
        // instead of parsing the file as an answer, and makes followRedirect() repeat the download
        // instead of the check.
        lUpdate = true;
        getupdate();
        return;
    }
    view.SetStatusText(QStringLiteral("Upgrade Canceled."));
    view.AppendLog(QStringLiteral("User declined to upgrade. Done."));
    showDoneButtons();
    view.FillProgress();
    Close();
}

void VersionCheck::getupdate() {
    // The name derives from what the server sent and is joined to a folder below, so it goes
    // through DownloadFileName(), which replaces names holding a "/" or "..".
    oUpdateFile->cFileName = DownloadFileName(oUpdateFile->cURL, ProductName(), oUpdateFile->cVersion);
    // A silent check has hidden its view; once the user has accepted the download, its progress
    // has to be visible.
    if (!View().IsShown())
        View().Show();
    const QString folder = privateFolder();
    if (folder.isEmpty()) {
        platform::Alert(QStringLiteral("Error!"));
        Close();
        return;
    }
    // From here on the record points at the download, no longer at the answer file, so the digest
    // check, the move and the removal after an abort all act on the download.
    oUpdateFile->localFile = QDir(folder).filePath(oUpdateFile->cFileName);
    SetRequestHeader(QStringLiteral("User-Agent"), QStringLiteral("App Updater 1.8"));
    // Replaces the 1 MiB limit that CheckVer() set for the answer; without this a larger update
    // would be cut off.
    SetAnswerLimit(downloadLimit_); // the download streams to its file, up to its bound
    Get(QUrl(oUpdateFile->cURL), oUpdateFile->localFile);
}

// Gives three results: true for a match, false for a mismatch and none when no digest could be
// made of the file. The caller reports only a mismatch to the user.
std::optional<bool> VersionCheck::verifyMD5() {
    View().AppendLog(QStringLiteral("Verifying File Integrity"));
    const std::optional<QString> digest = platform::Md5HexOfFile(oUpdateFile->localFile);
    if (!digest)
        return std::nullopt;
    // Hex digits may be served in either case, so "AB" matches "ab". An empty served digest
    // matches no file and counts as not verified.
    const bool verified = digest->compare(oUpdateFile->cMD5, Qt::CaseInsensitive) == 0;
    View().AppendLog(verified ? QStringLiteral("     File Verified!")
                              : QStringLiteral("     File Not Verified."));
    return verified;
}

void VersionCheck::launchUpdate() {
    const std::optional<bool> verified = verifyMD5();
    if (!verified) {
        Close();
        return;
    }
    if (*verified) {
        View().SetStatusText(QStringLiteral("Complete"));
        const platform::Answer answer =
            platform::AskQuestion(QStringLiteral("Download Complete, Would You Like To Launch The Update?"),
                                  QStringLiteral("Download Complete"), platform::QuestionButtons::YesNo);
        QString notLaunched;
        if (answer == platform::Answer::Yes) {
            View().SetStatusText(QStringLiteral("Launching Update"));
            if (platform::DesktopServices().OpenFile(oUpdateFile->localFile)) {
                keepPrivateFolder(); // the launched file is read after the program has ended
                Close();
                if (App::exists())
                    App::instance().Quit(0);
                return;
            }
            // Nothing could open the file: it is saved where the user finds it, as when the
            // launch is declined, and the program stays.
            notLaunched = QStringLiteral("The update could not be launched.\n\n");
        }
        const SavedUpdate saved = saveUpdateFile();
        View().SetStatusText(saved.status);
        View().AppendLog(saved.logLine);
        platform::Alert(notLaunched + saved.message);
    } else {
        platform::Alert(QStringLiteral("File Failed Verification!"));
        Close();
    }
    VersionView& view = View();
    view.SetStopButton(QStringLiteral("Done"));
    view.SetStatusText(QStringLiteral("Complete"));
    view.SetRetryEnabled(false);
    Close();
}

VersionCheck::SavedUpdate VersionCheck::saveUpdateFile() {
    struct Place {
        QString folder;
        QString name; // as the status names it; the log has it in lower case
    };
    // The Desktop first; where there is none, or it takes no file, the download folder, then
    // the home folder.
    const Place places[] = {
        {platform::DesktopFolder(), QStringLiteral("Desktop")},
        {platform::DownloadFolder(), QStringLiteral("Download Folder")},
        {platform::HomeFolder(), QStringLiteral("Home Folder")},
    };
    for (const Place& place : places) {
        if (place.folder.isEmpty() || !QFileInfo(place.folder).isDir())
            continue;
        if (const std::optional<QString> saved =
                platform::MoveFileIntoFolder(oUpdateFile->localFile, place.folder)) {
            oUpdateFile->localFile = *saved;
            return {QStringLiteral("New Version Saved To ") + place.name,
                    QStringLiteral("Upgrade Not Installed. File saved to ") + place.name.toLower() + u'.',
                    QStringLiteral("The Update File Has Been Saved To Your ") + place.name +
                        QStringLiteral("\n\n") + *saved};
        }
    }
    keepPrivateFolder();
    return {QStringLiteral("New Version Could Not Be Moved"),
            QStringLiteral("Upgrade Not Installed. File could not be moved."),
            QStringLiteral("The Update File Could Not Be Moved. It Has Been Kept At\n\n") +
                oUpdateFile->localFile};
}

void VersionCheck::handleException(const QString& message) {
    // Closed first: a redirect starts the check again while the answer that carried it is
    // still open, and the message box's event loop would deliver the rest of that answer.
    Close();
    platform::Alert(message);
    // Goes straight to the host, because View() would ask it to open a view. It comes after the
    // alert, so the view stays until the user has read the message.
    viewHost_->CloseView();
}
