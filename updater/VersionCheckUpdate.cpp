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
#include "updater/VersionWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

void showDoneButtons(VersionWindow& window) {
    window.startTry().setEnabled(true);
    window.startTry().setText(QStringLiteral("Retry"));
    window.stopDone().setText(QStringLiteral("Done"));
}

} // namespace

void VersionCheck::CheckForUpdate() {
    if (!parseUpdateResponse()) {
        platform::Alert(QStringLiteral("Error!"));
        Close();
        return;
    }
    if (!(nCurrentVersion < oUpdateFile->nVersion)) {
        if (!lIsSilent) {
            platform::Alert(QStringLiteral("You Have The Latest Version."));
            VersionWindow& window = VersionWindow::instance();
            window.Status().setText(QStringLiteral("Done. Already the latest version."));
            window.AppendLog(QStringLiteral("All operations completed. No new versions were available."));
            showDoneButtons(window);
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

void VersionCheck::offerDownload() {
    VersionWindow& window = VersionWindow::instance();
    window.Status().setText(QStringLiteral("New version available.  Please confirm download."));
    window.AppendLog(QStringLiteral("New version found. Awaiting user confirmation."));
    const QString& served = oUpdateFile->cVersion;
    const platform::Answer answer = platform::AskQuestion(
        QStringLiteral("The latest version is ") + served + QStringLiteral(" while you have version ") +
            cCurrentVersion + QStringLiteral("\n\nWould You Like To Download The Update Now?"),
        QStringLiteral("New Version ") + served + QStringLiteral(" Available"),
        platform::QuestionButtons::OkCancel);

    VersionWindow& current = VersionWindow::instance();
    if (answer == platform::Answer::Ok) {
        current.Status().setText(QStringLiteral("Downloading latest version..."));
        current.AppendLog(QStringLiteral("Download commenced."));
        lUpdate = true;
        getupdate();
        return;
    }
    current.Status().setText(QStringLiteral("Upgrade Canceled."));
    current.AppendLog(QStringLiteral("User declined to upgrade. Done."));
    showDoneButtons(current);
    current.ProgressBar1().setValue(current.ProgressBar1().maximum());
    Close();
}

void VersionCheck::getupdate() {
    oUpdateFile->cFileName = DownloadFileName(oUpdateFile->cURL, ProductName(), oUpdateFile->cVersion);
    VersionWindow& window = VersionWindow::instance();
    if (!window.isVisible())
        window.show();
    const QString folder = privateFolder();
    if (folder.isEmpty()) {
        platform::Alert(QStringLiteral("Error!"));
        Close();
        return;
    }
    oUpdateFile->localFile = QDir(folder).filePath(oUpdateFile->cFileName);
    SetRequestHeader(QStringLiteral("User-Agent"), QStringLiteral("App Updater 1.8"));
    SetAnswerLimit(0); // the download streams to its file, whatever its size
    Get(QUrl(oUpdateFile->cURL), oUpdateFile->localFile);
}

std::optional<bool> VersionCheck::verifyMD5() {
    VersionWindow::instance().AppendLog(QStringLiteral("Verifying File Integrity"));
    const std::optional<QString> digest = platform::Md5HexOfFile(oUpdateFile->localFile);
    if (!digest)
        return std::nullopt;
    const bool verified = digest->compare(oUpdateFile->cMD5, Qt::CaseInsensitive) == 0;
    VersionWindow::instance().AppendLog(verified ? QStringLiteral("     File Verified!")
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
        VersionWindow::instance().Status().setText(QStringLiteral("Complete"));
        const platform::Answer answer =
            platform::AskQuestion(QStringLiteral("Download Complete, Would You Like To Launch The Update?"),
                                  QStringLiteral("Download Complete"), platform::QuestionButtons::YesNo);
        if (answer == platform::Answer::Yes) {
            VersionWindow::instance().Status().setText(QStringLiteral("Launching Update"));
            keepPrivateFolder(); // the launched file is read after the program has ended
            platform::DesktopServices().OpenFile(oUpdateFile->localFile);
            Close();
            if (App::exists())
                App::instance().Quit(0);
            return;
        }
        VersionWindow& window = VersionWindow::instance();
        window.Status().setText(QStringLiteral("New Version Saved To Desktop"));
        window.AppendLog(QStringLiteral("Upgrade Not Installed. File saved to desktop."));
        platform::Alert(saveUpdateFile());
    } else {
        platform::Alert(QStringLiteral("File Failed Verification!"));
        Close();
    }
    VersionWindow& window = VersionWindow::instance();
    window.stopDone().setText(QStringLiteral("Done"));
    window.Status().setText(QStringLiteral("Complete"));
    window.startTry().setEnabled(false);
    Close();
}

QString VersionCheck::saveUpdateFile() {
    struct Place {
        QString folder;
        QString name;
    };
    // The Desktop first; where there is none, or it takes no file, the download folder, then
    // the home folder.
    const Place places[] = {
        {platform::DesktopFolder(), QStringLiteral("Your Desktop")},
        {platform::DownloadFolder(), QStringLiteral("Your Download Folder")},
        {platform::HomeFolder(), QStringLiteral("Your Home Folder")},
    };
    for (const Place& place : places) {
        if (place.folder.isEmpty() || !QFileInfo(place.folder).isDir())
            continue;
        if (const std::optional<QString> saved =
                platform::MoveFileIntoFolder(oUpdateFile->localFile, place.folder)) {
            oUpdateFile->localFile = *saved;
            return QStringLiteral("The Update File Has Been Saved To ") + place.name +
                   QStringLiteral("\n\n") + *saved;
        }
    }
    keepPrivateFolder();
    return QStringLiteral("The Update File Could Not Be Moved. It Has Been Kept At\n\n") +
           oUpdateFile->localFile;
}

void VersionCheck::handleException(const QString& message) {
    // Closed first: a redirect starts the check again while the answer that carried it is
    // still open, and the message box's event loop would deliver the rest of that answer.
    Close();
    platform::Alert(message);
    if (VersionWindow::IsOpen())
        VersionWindow::instance().close();
}
