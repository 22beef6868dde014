#pragma once

#include "platform/AsyncHttpClient.h"
#include "updater/VersionFileInfo.h"
#include "updater/VersionView.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <QPointer>
#include <QString>

class QTemporaryDir;

// One update check, from the request to the update service through the offer, the download,
// its MD5 verification and the launch of a new version. It reports through a VersionView:
// VersionWindow unless another host of views is set.
//
// Its files (the answer "Vantrel.upd" and the download) live in a private folder of its own
// (mode 0700) inside the temporary folder, made when the check starts and removed with the
// checker, unless it still holds the file the user chose to keep.
//
// Start() makes a checker that the update checker itself holds until its conversation has
// ended and then deletes; callers keep no reference (the returned pointer turns null once the
// checker is gone).
class VersionCheck : public platform::AsyncHttpClient {
public:
    // The most bytes an update answer may have: it holds four short tagged values.
    static constexpr qint64 kAnswerLimit = 1024 * 1024;
    // The most bytes a downloaded update may have: far above any update of the program, well
    // below what the window's byte count shows (2 GiB).
    static constexpr qint64 kDownloadLimit = 512 * 1024 * 1024;

    explicit VersionCheck(std::chrono::milliseconds timeout = kDefaultTimeout);
    ~VersionCheck() override;

    // Makes a held checker and starts its check; silent for the daily check.
    static QPointer<VersionCheck> Start(bool lIsSilent, std::chrono::milliseconds timeout = kDefaultTimeout);
    // Checkers that exist now, held or not.
    static int LiveCount();
    // Redirects counted in this run of the program; at most five are followed.
    static int RedirectCount();
    // Starts the count again as a new run of the program would (tests).
    static void ResetRedirectCount();

    // Starts one version check on this object and returns at once.
    void CheckVer(bool lIsSilent);

    // Where this checker reports; VersionWindow's host until set. The host outlives the checker.
    void SetViewHost(VersionViewHost& host);
    // The most bytes the download of a new version may have; kDownloadLimit until set.
    void SetDownloadLimit(qint64 bytes) { downloadLimit_ = bytes; }

    // Bytes as "###,##0.00" followed by "KB" up to 512000 bytes and "MB" above.
    static QString prettyBytes(qint64 bytes);

    QString cCurrentVersion;
    QString cUpdateAddress;
    bool lIsSilent = false;
    bool lUpdate = false;

    // The served-version record of the last check; null before the first.
    const VersionFileInfo* UpdateFile() const { return oUpdateFile.get(); }

protected:
    void Event_Connected() override;
    void Event_DownloadComplete(const QUrl& url, int status, const platform::HttpHeaders& headers,
                                const QString& file) override;
    void Event_Error(int code) override;
    void Event_HeadersReceived(const platform::HttpHeaders& headers, int status) override;
    void Event_ReceiveProgress(qint64 received, qint64 total, const QByteArray& piece) override;
    void Event_RequestEnded() override;

    std::unique_ptr<VersionFileInfo> oUpdateFile;

private:
    // The view to report in now; asked anew after each modal question.
    VersionView& View() const { return viewHost_->OpenView(); }
    void showFailureButtons();
    void showDoneButtons();

    // Runs a step that may open a dialog once no long operation runs, so that no question of the
    // checker waits inside a generation's yield; the checker is held until the step has run.
    void whenIdle(std::function<void()> step);
    void release();
    void answerComplete();
    void reportError(int code);

    void CheckForUpdate();
    void getupdate();
    void handleException(const QString& message);
    void launchUpdate();
    // Whether the downloaded file's digest matches the served one; none when it cannot be read.
    std::optional<bool> verifyMD5();
    bool parseUpdateResponse();

    void followRedirect(const platform::HttpHeaders& headers);
    void failRedirect(const QString& reason);
    void failStatus(const QStringList& logLines);
    void offerDownload();
    // What the window and the alert say of a declined update once it has been moved.
    struct SavedUpdate {
        QString status;
        QString logLine;
        QString message;
    };
    // Moves the verified download to where the user finds it; returns the texts that say where.
    SavedUpdate saveUpdateFile();

    // The check's private folder, made on first use; empty when none can be made.
    QString privateFolder();
    // Keeps the private folder after the checker has gone, for the file it holds.
    void keepPrivateFolder();

    static QString ProductName() { return QStringLiteral("Vantrel"); }

    double nCurrentVersion = 0;
    qint64 downloadLimit_ = kDownloadLimit;
    bool held_ = false;
    VersionViewHost* viewHost_;
    int stepsWaiting_ = 0;
    std::unique_ptr<QTemporaryDir> privateFolder_;

    // Redirects answered in this run of the program, by every checker; never lowered.
    static int redirCount;
};
