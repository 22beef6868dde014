/*
 * Starts an update check and decides how long its checker lives. CheckVer() collects the form
 * fields, resets the view and posts the request; the answer lands in a file in a private folder,
 * from which parseUpdateResponse() fills the record that the later steps read. Steps that may open
 * a dialog go through whenIdle(), which shares stepsWaiting_ and held_ with Event_RequestEnded(),
 * so that a checker made by Start() is deleted only when no request and no step is left.
 */
#include "updater/VersionCheck.h"

#include "core/App.h"
#include "core/ctUtils.h"
#include "core/ServiceAddresses.h"
#include "core/vfp.h"
#include "platform/Folders.h"
#include "platform/LongOperation.h"
#include "updater/VersionNumber.h"
#include "updater/VersionWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

int liveCheckers = 0;

const QString kAnswerFileName = QStringLiteral("Vantrel.upd");

} // namespace

// CheckVer() must not reset this: a redirected check calls CheckVer() again, and a fresh count
// each time would let a redirect loop run without end.
int VersionCheck::redirCount = 0;

VersionCheck::VersionCheck(std::chrono::milliseconds timeout)
    : cUpdateAddress(ServiceAddresses::UpdateService()), viewHost_(&VersionWindow::Host()) {
    SetTimeout(timeout);
    ++liveCheckers;
}

VersionCheck::~VersionCheck() {
    --liveCheckers;
}

QPointer<VersionCheck> VersionCheck::Start(bool lIsSilent, std::chrono::milliseconds timeout) {
    // Parented to the application, so that a check still running when the program ends is
    // deleted with it.
    auto* checker = new VersionCheck(timeout);
    checker->setParent(QCoreApplication::instance());
    // Set before the check starts, so that a conversation ending early can already release the
    // checker.
    checker->held_ = true;
    QPointer<VersionCheck> handle(checker);
    checker->CheckVer(lIsSilent);
    return handle;
}

void VersionCheck::SetViewHost(VersionViewHost& host) {
    viewHost_ = &host;
}

int VersionCheck::LiveCount() {
    return liveCheckers;
}

int VersionCheck::RedirectCount() {
    return redirCount;
}

void VersionCheck::ResetRedirectCount() {
    redirCount = 0;
}

// With a step still waiting, the release is left to whenIdle(). If an answer completes during a
// long operation, stepsWaiting_ is 1 here and nothing happens; the step later lowers it to 0,
// runs, and then releases the checker.
void VersionCheck::Event_RequestEnded() {
    if (stepsWaiting_ == 0)
        release();
}

// Deferred: the end is seen from inside this object's own handlers.
void VersionCheck::release() {
    // Clearing the flag makes a second call do nothing. A checker that was not made by Start() is
    // never held, so its owner alone deletes it.
    if (held_) {
        held_ = false;
        deleteLater();
    }
}

// Runs the step at once when no long operation is running, and otherwise queues it. Callers must
// not count on the step having run when this returns.
void VersionCheck::whenIdle(std::function<void()> step) {
    if (!platform::LongOperation::IsRunning()) {
        step();
        return;
    }
    ++stepsWaiting_;
    // The guarded pointer is needed because the checker may be deleted while the step waits; the
    // step itself uses the bare object.
    platform::LongOperation::WhenIdle([checker = QPointer<VersionCheck>(this), step = std::move(step)] {
        if (!checker)
            return;
        // Lowered before the step runs, so that a request ending inside the step's own dialog
        // finds no step waiting and can release the checker.
        --checker->stepsWaiting_;
        step();
        // A step that started no new request ends the conversation.
        if (checker && checker->stepsWaiting_ == 0 && !checker->IsActive())
            checker->release();
    });
}

void VersionCheck::CheckVer(bool silent) {
    if (!App::exists() || !App::instance().oCTUtils) {
        handleException(QStringLiteral("The application is not set up."));
        return;
    }
    const App& app = App::instance();
    cCurrentVersion = QString::number(app.MajorVersion()) + u'.' + QString::number(app.MinorVersion());
    nCurrentVersion = RunningVersionNumber(cCurrentVersion);
    const FormFields fields = {
        {QStringLiteral("cAction"), QStringLiteral("getlatestversion")},
        {QStringLiteral("cProductName"), ProductName()},
        {QStringLiteral("cVersion"), cCurrentVersion},
        {QStringLiteral("cOS"), app.oCTUtils->GetOS()},
    };

    const QString folder = privateFolder();
    if (folder.isEmpty()) {
        handleException(QStringLiteral("The temporary folder is not available."));
        return;
    }
    // A new record for each check, so that no version, address or digest of an earlier answer
    // survives.
    oUpdateFile = std::make_unique<VersionFileInfo>();
    oUpdateFile->localFile = QDir(folder).filePath(kAnswerFileName);

    VersionView& view = View();
    // Must precede the request: Event_ReceiveProgress() aborts the transfer as soon as it sees the
    // flag set.
    view.SetCancelled(false);
    view.SetRetryEnabled(false);
    lIsSilent = silent;
    if (lIsSilent)
        view.Hide();
    view.AppendLog(QStringLiteral("Connecting to Server"));
    view.SetStatusText(QStringLiteral("Attempting Connection..."));

    SetRequestHeader(QStringLiteral("User-Agent"), QStringLiteral("App Updater 1.9"));
    // Set at each check, because getupdate() puts the download's larger limit on this same client.
    SetAnswerLimit(kAnswerLimit);
    SetFormData(fields);
    Post(QUrl(cUpdateAddress), oUpdateFile->localFile);
}

// Made once and then reused, so a repeated or redirected check writes its answer to the same path.
QString VersionCheck::privateFolder() {
    if (!privateFolder_) {
        const QString temporary = platform::TemporaryFolder();
        if (temporary.isEmpty())
            return {};
        // A new folder of a random name, made with mode 0700; an existing one is never taken.
        auto folder = std::make_unique<QTemporaryDir>(QDir(temporary).filePath(ProductName() + "-XXXXXX"));
        if (!folder->isValid())
            return {};
        privateFolder_ = std::move(folder);
    }
    return privateFolder_->path();
}

// Without this, QTemporaryDir deletes the folder and its contents together with the checker.
void VersionCheck::keepPrivateFolder() {
    if (privateFolder_)
        privateFolder_->setAutoRemove(false);
}

// Fails only when the record, the application's helper or the file is not available. An answer
// that lacks the tags still counts as parsed, so callers must look at the fields themselves.
bool VersionCheck::parseUpdateResponse() {
    if (!oUpdateFile || !App::exists() || !App::instance().oVFP)
        return false;
    // The answer file of this check, in its private folder.
    QFile file(oUpdateFile->localFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString answer = QString::fromUtf8(file.readAll());
    const vfp& text = *App::instance().oVFP;
    oUpdateFile->cVersion =
        text.StrExtract(answer, QStringLiteral("<cCurrentVersion>"), QStringLiteral("</cCurrentVersion>"));
    oUpdateFile->cMessage =
        text.StrExtract(answer, QStringLiteral("<cMessage>"), QStringLiteral("</cMessage>"));
    oUpdateFile->cURL =
        text.StrExtract(answer, QStringLiteral("<cDownloadURL>"), QStringLiteral("</cDownloadURL>"));
    oUpdateFile->cMD5 =
        text.StrExtract(answer, QStringLiteral("<cDownloadMD5>"), QStringLiteral("</cDownloadMD5>"));
    oUpdateFile->nVersion = ServedVersionNumber(oUpdateFile->cVersion);
    return true;
}
