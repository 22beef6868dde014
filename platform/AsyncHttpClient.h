#pragma once

#include "platform/FormEncoding.h"

#include "platform/HttpHeaders.h"

#include <chrono>
#include <memory>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <vector>

class QFile;
class QNetworkReply;

namespace platform {

// An asynchronous HTTP client over Qt Network: one request at a time, whose answer body is
// written into a file piece by piece as it arrives (the reply buffers a fraction of a MiB, so
// memory stays flat whatever the size and speed of the answer), while the conversation is
// reported through the Event_ handlers. Redirects are not followed. Subclasses override the
// handlers they need.
//
// The file for the body is made anew by each request: a file or link already at its path is
// removed (a link's target is never touched) and the file is created exclusively, so that it is
// never opened through a link.
//
// Guarantees the handlers rely on: when a handler closes the connection, or starts a new
// request on the same object, no further event of the earlier request arrives; when the file
// for the body cannot be created, Event_Error(1) is raised at once, inside Post or Get, and
// nothing is connected; an address that is not http or https fails the same way with 100.
//
// The file never holds more than the body's announced length (Content-Length) nor more than the
// answer limit: a body that would pass either is ended as it arrives, its file is removed, and
// Event_Error(kAnswerTooLong) follows.
class AsyncHttpClient : public QObject {
public:
    using FormFields = platform::FormFields;

    // Error codes passed to Event_Error; handlers tell the failures apart by these numbers.
    enum ErrorCode {
        kFileError = 1,        // the file for the answer body cannot be created or written
        kDriverError = 100,    // any other failure of the network layer
        kConnectionLost = 102, // refused, broken off before the headers, or timed out
        kUnresolvedHost = 103,
        kAnswerTooLong = 104, // the body passed its announced length or the answer limit
    };

    static constexpr std::chrono::milliseconds kDefaultTimeout = std::chrono::seconds(60);

    explicit AsyncHttpClient(QObject* parent = nullptr);
    ~AsyncHttpClient() override;

    // Fields sent, url-encoded, by the next Post; kept for later ones.
    void SetFormData(FormFields fields) { fields_ = std::move(fields); }
    // Sets a request header, replacing one of the same name (letter case ignored).
    void SetRequestHeader(const QString& name, const QString& value);
    // How long a request may wait for its next sign of life before it fails with code 102.
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    // The most bytes the answer body of the next requests may have; a longer body is ended as
    // it arrives. 0, the default, sets no limit but the announced length.
    void SetAnswerLimit(qint64 bytes) { answerLimit_ = bytes; }

    // Start a request; a running one is ended first and raises nothing more.
    void Post(const QUrl& url, const QString& file);
    void Get(const QUrl& url, const QString& file);

    // Ends the running request, if any, without raising any event.
    void Close();
    bool IsActive() const { return reply_ != nullptr; }
    // The address of the running or last started request.
    QUrl RequestUrl() const { return url_; }

protected:
    virtual void Event_Connected() {}
    virtual void Event_HeadersReceived(const HttpHeaders& headers, int status) {
        (void)headers;
        (void)status;
    }
    // total: the length announced by Content-Length, 0 when none was announced.
    virtual void Event_ReceiveProgress(qint64 received, qint64 total, const QByteArray& piece) {
        (void)received;
        (void)total;
        (void)piece;
    }
    // The server has closed the connection after the body: the answer is complete.
    virtual void Event_DownloadComplete(const QUrl& url, int status, const HttpHeaders& headers,
                                        const QString& file) {
        (void)url;
        (void)status;
        (void)headers;
        (void)file;
    }
    virtual void Event_Error(int code) { (void)code; }
    // Raised once per request when it has ended (closed, failed or complete) and no other was
    // started in its place, after the handler that ended it has returned. It is the safe
    // place to let the object go (with deleteLater, never directly).
    virtual void Event_RequestEnded() {}

private:
    enum class Method { Get, Post };
    void start(Method method, const QUrl& url, const QString& file);
    void endTransfer();
    void connectReply(QNetworkReply* reply, quint64 id);
    void onRequestSent(quint64 id);
    void onHeaders(quint64 id);
    void onReadyRead(quint64 id);
    void onFinished(quint64 id);
    void onTimeout();
    bool writeAvailable(quint64 id);
    bool failTransfer(int code);
    // Ends a body that would pass its bound: its file goes at once, before the handler runs.
    bool failTooLong();
    void fail(int code);
    void reportEndIfIdle();
    // Lets go of the replies ended inside the handlers, once every handler has returned.
    void releaseSpent();
    bool current(quint64 id) const { return id == requestId_ && reply_ != nullptr; }

    // Counts the handlers on the stack, so that the end of a request is reported only once
    // every handler of this object has returned.
    struct Dispatch {
        explicit Dispatch(AsyncHttpClient& client);
        ~Dispatch();
        AsyncHttpClient& client;
    };

    QTimer timer_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    qint64 answerLimit_ = 0;
    FormFields fields_;
    QList<QPair<QString, QString>> headers_;
    QNetworkReply* reply_ = nullptr;
    std::vector<QNetworkReply*> spent_;
    std::unique_ptr<QFile> file_;
    QUrl url_;
    quint64 requestId_ = 0;
    quint64 endReportedFor_ = 0;
    int depth_ = 0;
    bool headersSeen_ = false;
    bool connectedRaised_ = false;
    qint64 received_ = 0;
    qint64 total_ = 0;
    int status_ = 0;
    HttpHeaders answerHeaders_;
};

} // namespace platform
