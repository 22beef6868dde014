// The checker's handlers of the HTTP conversation: redirects, answer statuses, progress and
// errors, and the step that follows a complete answer.
#include "updater/VersionCheck.h"

#include "platform/Dialogs.h"

#include <QFile>
#include <QHash>
#include <QLocale>

namespace {

constexpr int kRedirectLimit = 5;
const QString kDetail = QStringLiteral("     ");
const QString kSecondDetail = QStringLiteral("          ");
const QString kServerError = QStringLiteral("Server Error. Please Try Again Later.");

QString errorDetail(int code) {
    static const QHash<int, QString> known = {
        {100, QStringLiteral("driver error")},
        {102, QStringLiteral("Connection Lost")},
        {103, QStringLiteral("Unresolved Host")},
        {platform::AsyncHttpClient::kAnswerTooLong, QStringLiteral("Answer Too Large; File Removed")},
        {105, QStringLiteral("Port Bind Error")},
        {106, QStringLiteral("Invalid Socket State")},
        {107, QStringLiteral("Invalid Port")},
        {108, QStringLiteral("Out Of Memory")},
        {400, QStringLiteral("Bad Request")},
        {401, QStringLiteral("Unauthorized")},
        {414, QStringLiteral("Request-URI Too Long")},
        {500, QStringLiteral("Internal Server Error")},
        {505, QStringLiteral("HTTP Version Not Supported")},
        {509, QStringLiteral("Bandwidth Limit Exceeded")},
    };
    const auto found = known.constFind(code);
    if (found == known.constEnd())
        return QStringLiteral("Error Type Unknown or Undefined. Error Code:") + QString::number(code);
    return QStringLiteral("Error Returned Was: ") + QString::number(code) + QStringLiteral(", ") + *found;
}

// "Receiving" followed by one more dot than before, starting again after three.
QString nextReceivingText(const QString& current) {
    for (const QString& step :
         {QStringLiteral("Receiving"), QStringLiteral("Receiving."), QStringLiteral("Receiving..")}) {
        if (current.compare(step, Qt::CaseInsensitive) == 0)
            return step + u'.';
    }
    return QStringLiteral("Receiving");
}

} // namespace

void VersionCheck::showFailureButtons() {
    View().SetRetryButton(QStringLiteral("Retry"), true);
    View().SetStopButton(QStringLiteral("Close"));
}

QString VersionCheck::prettyBytes(qint64 bytes) {
    const bool megabytes = bytes > 512000;
    const double value = static_cast<double>(bytes) / (megabytes ? 1048576.0 : 1024.0);
    // "###,##0.00": grouped thousands, two decimals, the separators of the user's locale.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2) + (megabytes ? QStringLiteral("MB") : QStringLiteral("KB"));
}

void VersionCheck::Event_Connected() {
    if (!lUpdate || lIsSilent)
        return;
    VersionView& view = View();
    view.SetStatusText(QStringLiteral("Connection Established"));
    view.AppendLog(QStringLiteral("Connection Established"));
}

void VersionCheck::Event_HeadersReceived(const platform::HttpHeaders& headers, int status) {
    switch (status) {
    case 301:
    case 302:
        followRedirect(headers);
        return;
    case 403:
        failStatus({kDetail + QStringLiteral("Server reports 403: Forbidden! Unable To Download")});
        return;
    case 404:
        View().SetCancelled(true);
        failStatus({kDetail + QStringLiteral("Server reports 404: File Not Found! Unable To Download!")});
        return;
    case 200: {
        VersionView& view = View();
        view.SetStatusText(QStringLiteral("Receiving data."));
        view.AppendLog(kDetail + QStringLiteral("Headers received"));
        return;
    }
    default:
        failStatus({kDetail + QStringLiteral("Unexpected HTTP Response: ") + QString::number(status) +
                    QStringLiteral(". Cannot Continue.")});
        return;
    }
}

void VersionCheck::followRedirect(const platform::HttpHeaders& headers) {
    ++redirCount;
    if (redirCount > kRedirectLimit) {
        failRedirect(QStringLiteral("Already followed five redirects. Fail."));
        return;
    }
    // A relative address is taken relative to the one that answered.
    const QUrl target = RequestUrl().resolved(QUrl(headers.Value(QStringLiteral("Location"))));
    // What was asked for over https is never fetched in the clear; other hosts are allowed,
    // since the served digest decides whether a download is launched.
    if (RequestUrl().scheme() == u"https" && target.scheme() == u"http") {
        failRedirect(QStringLiteral("Refused a redirect from https to http. Fail."));
        return;
    }
    View().AppendLog(kDetail + QStringLiteral("Server reports 301 or 302: Moved. Following Redirect"));
    const QString address = target.toString();
    if (!lUpdate) {
        cUpdateAddress = address;
        CheckVer(lIsSilent);
    } else if (oUpdateFile) {
        // The download goes on at the new address into the same file, with the same record.
        Get(QUrl(address), oUpdateFile->localFile);
    } else {
        Close();
    }
}

void VersionCheck::failRedirect(const QString& reason) {
    if (oUpdateFile)
        QFile::remove(oUpdateFile->localFile);
    failStatus({kDetail + QStringLiteral("Server reports 301 or 302: Moved."), kSecondDetail + reason});
}

void VersionCheck::failStatus(const QStringList& logLines) {
    VersionView& view = View();
    view.SetStatusText(kServerError);
    for (const QString& line : logLines)
        view.AppendLog(line);
    showFailureButtons();
    Close();
}

void VersionCheck::Event_ReceiveProgress(qint64 received, qint64 total, const QByteArray& piece) {
    (void)piece;
    if (View().IsCancelled()) {
        // Closed before the message box, whose own event loop would otherwise deliver the
        // next pieces of this transfer into this handler again.
        Close();
        platform::Alert(QStringLiteral("Transfer Aborted"));
        if (oUpdateFile)
            QFile::remove(oUpdateFile->localFile);
        View().AppendLog(QStringLiteral("Update Aborted!"));
        return;
    }
    VersionView& view = View();
    // Without an announced length the share is unknown and the bar keeps its value.
    if (total > 0) {
        const double share = static_cast<double>(received) / static_cast<double>(total) * 100.0;
        view.SetProgress(static_cast<int>(share));
    }
    view.SetReceivedText(prettyBytes(received));
    if (view.LastLogLine().compare(u"Beginning Transfer", Qt::CaseInsensitive) != 0)
        view.AppendLog(QStringLiteral("Beginning Transfer"));
    view.SetStatusText(nextReceivingText(view.StatusText()));
}

void VersionCheck::Event_DownloadComplete(const QUrl& url, int status, const platform::HttpHeaders& headers,
                                          const QString& file) {
    (void)url;
    (void)status;
    (void)headers;
    (void)file;
    whenIdle([this] { answerComplete(); });
}

void VersionCheck::answerComplete() {
    VersionView& view = View();
    if (view.IsCancelled())
        return;
    if (!oUpdateFile) {
        Close();
        return;
    }
    view.AppendLog(QStringLiteral("Transfer Complete"));
    view.SetStatusText(QStringLiteral("Complete"));
    if (lUpdate)
        launchUpdate();
    else
        CheckForUpdate();
}

void VersionCheck::Event_Error(int code) {
    whenIdle([this, code] { reportError(code); });
}

void VersionCheck::reportError(int code) {
    if (lIsSilent && lUpdate) {
        platform::Alert(QStringLiteral("HTTP Error: ") + QString::number(code) +
                        QStringLiteral(" occured while attempting to update."));
    } else {
        VersionView& view = View();
        view.SetStatusText(QStringLiteral("An Error Ocurred While Updating."));
        view.AppendLog(QStringLiteral("Error ") + QString::number(code) +
                       QStringLiteral(" ocurred during transfer"));
        view.AppendLog(kDetail + errorDetail(code));
    }
    // View() again: the alert may have let the user close the window.
    View().FillProgress();
    showFailureButtons();
}
