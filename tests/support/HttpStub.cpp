/*
 * Accepts connections on a loopback port, collects the bytes of each until a whole request is
 * there, records it and sends back what the handler returns. Control runs from accept() through
 * readFrom() to answer(), and from there to finishAnswer(), directly or after sendPieces().
 * Everything is driven by socket signals and timers, so nothing happens unless an event loop runs.
 * Unfinished requests are kept in pending_, one buffer for each socket.
 */
#include "tests/support/HttpStub.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

// QUrlQuery leaves a plus sign as it is, while a form means a blank by it. The replacement comes
// before decoding, so that an escaped plus survives: "a=x+y%2Bz" gives "x y+z".
QString formValue(const QByteArray& encoded, const QString& name) {
    const QUrlQuery query(QString::fromUtf8(QByteArray(encoded).replace('+', ' ')));
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

QString HttpStub::Request::Path() const {
    return QUrl(QString::fromUtf8(target)).path();
}

QString HttpStub::Request::Query(const QString& key) const {
    return QUrlQuery(QUrl(QString::fromUtf8(target))).queryItemValue(key, QUrl::FullyDecoded);
}

QString HttpStub::Request::FormField(const QString& name) const {
    return formValue(body, name);
}

HttpStub::Reply HttpStub::Reply::Text(const QByteArray& body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8")));
    return reply;
}

HttpStub::Reply HttpStub::Reply::Redirect(const QByteArray& location, int status) {
    Reply reply = Text("", status);
    reply.headers.append(qMakePair(QByteArray("Location"), location));
    return reply;
}

HttpStub::Reply HttpStub::Reply::CloseAtOnce() {
    Reply reply;
    reply.behaviour = Behaviour::CloseAtOnce;
    return reply;
}

HttpStub::Reply HttpStub::Reply::NeverAnswer() {
    Reply reply;
    reply.behaviour = Behaviour::NeverAnswer;
    return reply;
}

HttpStub::HttpStub(Handler handler) : handler_(std::move(handler)) {
    // Port 0 lets the system choose a free port; Url() reads it back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &HttpStub::accept);
}

HttpStub::~HttpStub() {
    server_.close();
}

QString HttpStub::Url(const QString& path) const {
    // The path goes in last: an escape in it such as %2F would otherwise be taken for the place
    // marker %2.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void HttpStub::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // A pending socket belongs to the server; from here the stub owns it, until its
        // disconnection deletes it.
        socket->setParent(this);
        ++connectionCount_;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
    }
}

// Runs again whenever bytes arrive, and returns early until the request is complete. With a header
// end at 35 and a Content-Length of 3, it waits for 35 + 4 + 3 = 42 bytes. Without that header the
// length is 0 and the request ends at the blank line.
void HttpStub::readFrom(QTcpSocket* socket) {
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Skips lines without a name. Of repeated headers the last one stays.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer.size() < headerEnd + 4 + length)
        return; // the body is still on its way
    request.body = buffer.mid(headerEnd + 4, length);
    // The buffer refers to this entry, so the body is copied out first. The request is recorded
    // before the handler runs, which therefore finds it in Requests().
    pending_.remove(socket);
    requests_.push_back(request);
    answer(socket, request);
}

void HttpStub::answer(QTcpSocket* socket, const Request& request) {
    const Reply reply = handler_ ? handler_(request) : Reply::Text("");
    if (reply.behaviour == Reply::Behaviour::CloseAtOnce) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (reply.behaviour == Reply::Behaviour::NeverAnswer)
        return;

    QByteArray response =
        (keepAlive_ ? "HTTP/1.1 " : "HTTP/1.0 ") + QByteArray::number(reply.status) + " Stub\r\n";
    for (const auto& [name, value] : reply.headers)
        response += name + ": " + value + "\r\n";
    // Switched off, the handler can give a length of its own in the headers, or none.
    if (reply.announceLength)
        response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    response += keepAlive_ ? "\r\n" : "Connection: close\r\n\r\n";
    if (reply.pieceSize <= 0) {
        response += reply.body;
        // The socket is the timer's context: if it is deleted during the delay, the answer is
        // dropped.
        QTimer::singleShot(reply.delayMs, socket, [this, socket, response] {
            socket->write(response);
            finishAnswer(socket);
        });
        return;
    }
    QTimer::singleShot(reply.delayMs, socket, [this, socket, response, reply] {
        socket->write(response);
        sendPieces(socket, reply.body, reply.pieceSize, reply.pieceDelayMs);
    });
}

// Sends one piece and schedules itself for the rest: 150 bytes in pieces of 64 go out as 64, 64
// and 22. The client may have left between two pieces, hence the check of the state.
void HttpStub::sendPieces(QTcpSocket* socket, QByteArray rest, int pieceSize, int delayMs) {
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(rest.left(pieceSize));
    socket->flush();
    rest.remove(0, pieceSize);
    if (rest.isEmpty()) {
        finishAnswer(socket);
        return;
    }
    QTimer::singleShot(delayMs, socket, [this, socket, rest, pieceSize, delayMs] {
        sendPieces(socket, rest, pieceSize, delayMs);
    });
}

void HttpStub::finishAnswer(QTcpSocket* socket) {
    // disconnectFromHost() still sends what is waiting to be written before it closes.
    if (!keepAlive_)
        socket->disconnectFromHost();
}
