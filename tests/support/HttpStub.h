#pragma once

#include <functional>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <vector>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 with a free port, served by the test's own event loop (the
// program's synchronous requests wait in a local loop, which serves it too). It records every
// request and answers with what the handler returns.
class HttpStub : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QString Path() const;
        QString Query(const QString& key) const;
        QString FormField(const QString& name) const;
    };
    struct Reply {
        enum class Behaviour { Answer, CloseAtOnce, NeverAnswer };
        Behaviour behaviour = Behaviour::Answer;
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;            // wait this long before answering
        bool announceLength = true; // send a Content-Length header for the body
        int pieceSize = 0;          // when above 0, the body goes out in pieces of this size
        int pieceDelayMs = 0;       // the wait before each piece after the first

        static Reply Text(const QByteArray& body, int status = 200);
        // A 301 or 302 answer whose "Location" header names the address.
        static Reply Redirect(const QByteArray& location, int status = 302);
        static Reply CloseAtOnce();
        static Reply NeverAnswer();
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpStub(Handler handler = {});
    ~HttpStub() override;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // Answers as an HTTP/1.1 server that keeps each connection open for the next request.
    void SetKeepAlive(bool keepAlive) { keepAlive_ = keepAlive; }
    // The connections accepted so far.
    int ConnectionCount() const { return connectionCount_; }
    // "http://127.0.0.1:PORT" followed by the path.
    QString Url(const QString& path = QString()) const;
    const std::vector<Request>& Requests() const { return requests_; }

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    void sendPieces(QTcpSocket* socket, QByteArray rest, int pieceSize, int delayMs);
    void finishAnswer(QTcpSocket* socket);

    QTcpServer server_;
    Handler handler_;
    std::vector<Request> requests_;
    QMap<QTcpSocket*, QByteArray> pending_;
    bool keepAlive_ = false;
    int connectionCount_ = 0;
};
