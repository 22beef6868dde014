#include "platform/HttpClient.h"

#include "platform/FormEncoding.h"
#include "platform/LongOperation.h"
#include "platform/NetworkAccess.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

QString HttpClient::Post(const QUrl& url, std::chrono::milliseconds timeout) {
    lastStatus_ = 0;
    if (LongOperation::StopRequested())
        return {};
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(kAnswerLimitAttribute, answerLimit_);

    QNetworkReply* reply = SharedNetworkAccess().post(request, EncodeForm(fields_));
    // The body is taken as it arrives, so that an answer over the limit ends the request at
    // once instead of being held in memory whole.
    QByteArray body;
    bool overLimit = false;
    auto takeArrived = [&] {
        body += reply->readAll();
        if (body.size() > answerLimit_ && !overLimit) {
            overLimit = true;
            reply->abort();
        }
    };
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, takeArrived);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    // A stopped long operation does not wait for its request.
    const LongOperation::OnStop stopped([&loop] { loop.quit(); });
    if (!reply->isFinished())
        loop.exec();

    bool answered = false;
    if (reply->isFinished()) {
        lastStatus_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!overLimit)
            takeArrived();
        // An error page is a failed request, whatever its body looks like.
        answered = !overLimit && reply->error() == QNetworkReply::NoError && lastStatus_ < 400;
    } else {
        reply->abort();
    }
    // The local wait has returned, so no handler of the reply runs: it goes at once, and a long
    // run of requests holds one reply at a time.
    DiscardReply(reply);
    return answered ? QString::fromUtf8(body) : QString();
}

} // namespace platform
