#include "platform/NetworkAccess.h"

#include <algorithm>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace platform {
namespace {

// Large enough that a download keeps its speed, small enough that what the reply holds stays a
// small part of the program's memory.
constexpr qint64 kLargestReadBuffer = 256 * 1024;

// Sets the read buffer when the reply is made, inside get or post, before any data can arrive.
// The reply passes the size on to the network thread only once its request has started: a
// request without a body starts while it is made, one with a body (a POST) from the event queue,
// where the size is given again right after that start.
class BoundedNetworkAccess : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override {
        // The network layer inflates a compressed answer apart from the read buffer, taking the
        // compressed bytes as fast as they come; so answers are asked for as they are.
        QNetworkRequest uncompressed(request);
        uncompressed.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
        QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, uncompressed, outgoingData);
        const qint64 size = ReadBufferFor(request.attribute(kAnswerLimitAttribute).toLongLong());
        reply->setReadBufferSize(size);
        QMetaObject::invokeMethod(
            reply, [reply, size] { reply->setReadBufferSize(size); }, Qt::QueuedConnection);
        return reply;
    }
};

} // namespace

qint64 ReadBufferFor(qint64 answerLimit) {
    return answerLimit > 0 ? std::min(answerLimit, kLargestReadBuffer) : kLargestReadBuffer;
}

void DiscardReply(QNetworkReply* reply, ReplyDelete when) {
    // Deleting a reply aborts its request in the network thread. A reply with a read buffer can
    // finish here while that thread is still tidying its connection, and the abort would then
    // close a connection that the next request could reuse; so a finished reply's request is
    // left to end by itself.
    if (reply->isFinished())
        QObject::disconnect(reply, SIGNAL(abortHttpRequest()), nullptr, nullptr);
    if (when == ReplyDelete::Now) {
        delete reply;
        return;
    }
    // A call queued on the manager, which owns its replies: the event queue delivers it at any
    // loop depth, and it goes with the manager should that go first.
    QMetaObject::invokeMethod(
        reply->manager(), [reply = QPointer<QNetworkReply>(reply)] { delete reply.data(); },
        Qt::QueuedConnection);
}

QNetworkAccessManager& SharedNetworkAccess() {
    // Parented to the application object so that it goes before the event loop does; made
    // again should a later application object need one.
    static QPointer<QNetworkAccessManager> manager;
    if (manager == nullptr)
        manager = new BoundedNetworkAccess(QCoreApplication::instance());
    return *manager;
}

} // namespace platform
