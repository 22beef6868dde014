#include "platform/HttpClient.h"

#include "platform/FormEncoding.h"
#include "platform/NetworkAccess.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

QString HttpClient::Post(const QUrl& url, std::chrono::milliseconds timeout) {
    lastStatus_ = 0;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(static_cast<int>(timeout.count()));

    QNetworkReply* reply = SharedNetworkAccess().post(request, EncodeForm(fields_));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    if (!reply->isFinished())
        loop.exec();

    QString body;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        lastStatus_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        body = QString::fromUtf8(reply->readAll());
    } else if (reply->isFinished()) {
        // An error page still has a body; callers judge the text, not the status.
        lastStatus_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (lastStatus_ != 0)
            body = QString::fromUtf8(reply->readAll());
    } else {
        reply->abort();
    }
    delete reply;
    return body;
}

} // namespace platform
