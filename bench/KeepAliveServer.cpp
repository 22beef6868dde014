/*
 * Parses HTTP requests by hand: bytes collect in pending_ per socket until a whole request is
 * there, then serve answers it through AvailabilityService and leaves the socket open. The free
 * functions give a benchmark its rows and its floor; both take their names from TickedNameAt, so
 * check and floor ask for the same ones.
 */
#include "bench/KeepAliveServer.h"

#include "bench/Timing.h"
#include "core/App.h"
#include "engine/TopLevelDomains.h"
#include "tests/support/AvailabilityService.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QUrl>

namespace bench {
namespace {

QByteArray answer(const QByteArray& target) {
    const QByteArray body = AvailabilityService::Answer(target);
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The request address of one name, as the check builds it.
QUrl requestFor(const QString& address, const QString& name) {
    QStringList items;
    for (const TopLevelDomain& domain : kTopLevelDomains)
        items << QString::fromLatin1(QUrl::toPercentEncoding(name + QLatin1String(domain.suffix)));
    return QUrl(address + items.join(u','));
}

} // namespace

KeepAliveServer::KeepAliveServer() {
    // Port 0 lets the system pick a free port, which Address reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString KeepAliveServer::Address() const {
    return QStringLiteral("http://127.0.0.1:%1/cknames.php?list=").arg(server_.serverPort());
}

void KeepAliveServer::serve(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        const qsizetype lengthAt = head.toLower().indexOf("content-length:");
        // 15 is the length of "content-length:"; lower-casing keeps positions, so lengthAt also
        // fits head. Without that header the body counts as empty.
        const qsizetype length = lengthAt < 0
                                     ? 0
                                     : head.mid(lengthAt + 15, head.indexOf('\r', lengthAt) - lengthAt - 15)
                                           .trimmed()
                                           .toLongLong();
        // 4 covers the separator after the head: a head of 120 bytes with a body of 10 needs 134
        // in the buffer. Short of that, the bytes stay for the next readyRead.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1);
        // Cuts off this request alone; the start of a following one stays for the loop's next
        // turn.
        buffer.remove(0, headerEnd + 4 + length);
        if (onRequest)
            onRequest();
        socket->write(answer(target));
    }
}

QString TickedNameAt(int i) {
    // Padded to four digits: 7 gives benchname0007, while 12345 keeps its five.
    return QStringLiteral("benchname%1").arg(i, 4, 10, QLatin1Char('0'));
}

void InsertTickedNames(App& app, int listId, int count) {
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainLists (ID, cListName) VALUES (?, ?)"),
                   {listId, QStringLiteral("bench%1").arg(listId)});
    // One commit covers the rows, instead of one for each insert.
    app.oDB->BeginTransaction();
    for (int i = 0; i < count; ++i)
        app.oDB->Execute(
            QStringLiteral(
                "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) VALUES (?, ?, 1)"),
            {listId, TickedNameAt(i)});
    app.oDB->Commit();
}

double RequestFloor(const QString& address, int count) {
    QNetworkAccessManager manager;
    return Milliseconds([&] {
        for (int i = 0; i < count; ++i) {
            QNetworkRequest request(requestFor(address, TickedNameAt(i)));
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
            QNetworkReply* reply = manager.post(request, QByteArray());
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // A reply that has already finished would not signal again, and the loop would never
            // quit. While it runs, a server living in this thread gets its events too.
            if (!reply->isFinished())
                loop.exec();
            reply->readAll();
            delete reply;
        }
    });
}

} // namespace bench
