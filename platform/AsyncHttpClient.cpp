/*
 * Runs one HTTP request at a time, streams its body into a fresh file and reports through virtual
 * handlers. start() ends the previous transfer, raises requestId_ and binds that id into the
 * reply's signals. A handler may close or restart the client, so the slots check current(id) on
 * entry, and again after an event when they still need reply_ or file_. Dispatch counts nested
 * calls in depth_; when the outermost one leaves, the replies parked in spent_ are discarded and
 * the end of the request is reported.
 */
#include "platform/AsyncHttpClient.h"

#include "platform/FormEncoding.h"
#include "platform/NetworkAccess.h"
#include "platform/WebAddress.h"

#include <limits>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace platform {
namespace {

// The number by which the Event_Error handlers tell a failure apart.
int errorCode(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return AsyncHttpClient::kConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return AsyncHttpClient::kUnresolvedHost;
    default:
        return AsyncHttpClient::kDriverError;
    }
}

// The file for an answer body, made anew: whatever file or link lies at the path goes first,
// and the new file is created exclusively, so that a link planted in between fails the
// creation instead of being followed. None when it cannot be made (a folder at the path).
std::unique_ptr<QFile> createAnswerFile(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    const QFileInfo existing(path);
    // isFile() follows links, so a dangling link shows up through isSymLink() alone. A failed
    // removal needs no check: NewOnly then refuses to open the path.
    if (existing.isSymLink() || existing.isFile())
        QFile::remove(path);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return nullptr;
    return file;
}

} // namespace

AsyncHttpClient::Dispatch::Dispatch(AsyncHttpClient& owner) : client(owner) {
    ++client.depth_;
}

// depth_ is already 0 when Event_RequestEnded runs, so a request started there gets an outermost
// Dispatch of its own.
AsyncHttpClient::Dispatch::~Dispatch() {
    if (--client.depth_ > 0)
        return;
    client.releaseSpent();
    client.reportEndIfIdle();
}

AsyncHttpClient::AsyncHttpClient(QObject* parent)
    : QObject(parent), endReportedFor_(std::numeric_limits<quint64>::max()) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AsyncHttpClient::onTimeout);
}

// Skips reportEndIfIdle: the derived part is gone by now, and a virtual call would reach just the
// empty base handler.
AsyncHttpClient::~AsyncHttpClient() {
    endTransfer();
    releaseSpent();
}

void AsyncHttpClient::SetRequestHeader(const QString& name, const QString& value) {
    for (auto& header : headers_) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header = qMakePair(name, value);
            return;
        }
    }
    headers_.append(qMakePair(name, value));
}

void AsyncHttpClient::Post(const QUrl& url, const QString& file) {
    start(Method::Post, url, file);
}

void AsyncHttpClient::Get(const QUrl& url, const QString& file) {
    start(Method::Get, url, file);
}

void AsyncHttpClient::Close() {
    endTransfer();
    if (depth_ == 0)
        reportEndIfIdle();
}

void AsyncHttpClient::start(Method method, const QUrl& url, const QString& file) {
    // Keeps depth_ above 0 until start() returns, so an early failure raises Event_Error first and
    // its end afterwards.
    Dispatch dispatch(*this);
    endTransfer();
    // Raised before the checks, so that a request refused below still has an id of its own to
    // report as ended.
    ++requestId_;
    if (!IsWebAddress(url)) {
        fail(kDriverError);
        return;
    }
    file_ = createAnswerFile(file);
    if (!file_) {
        fail(kFileError);
        return;
    }

    QNetworkRequest request(url);
    // A 3xx answer therefore reaches the handlers like any other, with its own status, headers and
    // body.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(kAnswerLimitAttribute, answerLimit_);
    for (const auto& [name, value] : headers_)
        request.setRawHeader(name.toUtf8(), value.toUtf8());

    url_ = url;
    headersSeen_ = false;
    connectedRaised_ = false;
    received_ = 0;
    total_ = 0;
    status_ = 0;
    answerHeaders_ = HttpHeaders();
    if (method == Method::Post) {
        // Set after the caller's headers, so it replaces a Content-Type given through
        // SetRequestHeader.
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply_ = SharedNetworkAccess().post(request, EncodeForm(fields_));
    } else {
        reply_ = SharedNetworkAccess().get(request);
    }
    connectReply(reply_, requestId_);
    timer_.start(timeout_);
}

// Leaves the client idle without raising an event. What has been written so far stays on disk;
// failTooLong removes it itself.
void AsyncHttpClient::endTransfer() {
    timer_.stop();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        // Must come before abort(), which emits finished() at once and would re-enter onFinished.
        reply->disconnect(this);
        // A reply with a failure status has its error on the way; aborting it as well makes
        // the network layer complain. Deleting it ends its connection just the same.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status < 400)
            reply->abort();
        // Inside a handler the reply may be the one emitting: it goes once the handlers are done.
        if (depth_ > 0)
            spent_.push_back(reply);
        else
            DiscardReply(reply);
    }
    file_.reset();
}

void AsyncHttpClient::releaseSpent() {
    // The list is emptied before the loop, so no reply can be discarded twice.
    for (QNetworkReply* reply : std::exchange(spent_, {}))
        DiscardReply(reply, ReplyDelete::NextPass);
}

// Disconnecting stops later signals, but not a slot already on the stack; the captured id lets
// that slot notice that its request was replaced.
void AsyncHttpClient::connectReply(QNetworkReply* reply, quint64 id) {
    connect(reply, &QNetworkReply::requestSent, this, [this, id] { onRequestSent(id); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { onHeaders(id); });
    connect(reply, &QNetworkReply::readyRead, this, [this, id] { onReadyRead(id); });
    connect(reply, &QNetworkReply::finished, this, [this, id] { onFinished(id); });
}

void AsyncHttpClient::onRequestSent(quint64 id) {
    if (!current(id) || connectedRaised_)
        return;
    Dispatch dispatch(*this);
    connectedRaised_ = true;
    timer_.start(timeout_);
    Event_Connected();
}

// Reached from metaDataChanged, readyRead and finished, whichever comes first; headersSeen_ lets
// one pass through. Without a status there is no HTTP answer yet, and headersSeen_ stays false for
// onFinished to judge.
void AsyncHttpClient::onHeaders(quint64 id) {
    if (!current(id) || headersSeen_)
        return;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    Dispatch dispatch(*this);
    onRequestSent(id); // a server that answers before the request is out has connected too
    if (!current(id))
        return;
    headersSeen_ = true;
    status_ = status.toInt();
    answerHeaders_ = HttpHeaders(reply_->rawHeaderPairs());
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    total_ = length.isValid() ? length.toLongLong() : 0;
    timer_.start(timeout_);
    Event_HeadersReceived(answerHeaders_, status_);
}

void AsyncHttpClient::onReadyRead(quint64 id) {
    if (!current(id))
        return;
    Dispatch dispatch(*this);
    onHeaders(id);
    if (current(id))
        writeAvailable(id);
}

// Returns false once the request is over, whether it failed here or the progress handler ended it;
// the caller must then leave reply_ and file_ alone.
bool AsyncHttpClient::writeAvailable(quint64 id) {
    const QByteArray piece = reply_->readAll();
    if (piece.isEmpty())
        return true;
    const qint64 length = received_ + piece.size();
    // Tested before writing, so the piece that crosses a bound is dropped whole. With a limit of
    // 1000 and 900 received, a piece of 100 passes, while one of 101 fails.
    if ((answerLimit_ > 0 && length > answerLimit_) || (total_ > 0 && length > total_))
        return failTooLong();
    if (file_->write(piece) != piece.size())
        return failTransfer(kFileError);
    received_ += piece.size();
    // Each piece restarts the full wait, so the timeout bounds silence, not the total time: at 60
    // seconds, a piece every 50 seconds keeps a request alive.
    timer_.start(timeout_);
    Event_ReceiveProgress(received_, total_, piece);
    return current(id);
}

void AsyncHttpClient::onFinished(quint64 id) {
    if (!current(id))
        return;
    Dispatch dispatch(*this);
    onHeaders(id);
    // Takes what is still buffered in the reply; finding nothing left is normal and counts as
    // success.
    if (!current(id) || !writeAvailable(id))
        return;
    if (!headersSeen_) {
        // The error is read while reply_ is still set; failTransfer clears it before raising the
        // event.
        failTransfer(errorCode(reply_->error()));
        return;
    }
    // An answer that breaks off after its headers is complete with what has arrived.
    const QUrl url = url_;
    const int status = status_;
    const HttpHeaders headers = answerHeaders_;
    const QString path = file_->fileName();
    endTransfer();
    Event_DownloadComplete(url, status, headers, path);
}

void AsyncHttpClient::onTimeout() {
    // The timer carries no id; endTransfer stops it, so a timeout belongs to the running request.
    if (!reply_)
        return;
    Dispatch dispatch(*this);
    failTransfer(kConnectionLost);
}

bool AsyncHttpClient::failTransfer(int code) {
    endTransfer();
    fail(code);
    return false;
}

bool AsyncHttpClient::failTooLong() {
    // The name is taken before endTransfer destroys file_, and the file is closed before it is
    // removed.
    const QString path = file_->fileName();
    endTransfer();
    QFile::remove(path);
    fail(kAnswerTooLong);
    return false;
}

void AsyncHttpClient::fail(int code) {
    Event_Error(code);
}

void AsyncHttpClient::reportEndIfIdle() {
    if (reply_ != nullptr || endReportedFor_ == requestId_)
        return;
    // Noted before the call, so that a Close() inside the handler does not report the same end
    // again.
    endReportedFor_ = requestId_;
    Event_RequestEnded();
}

} // namespace platform
