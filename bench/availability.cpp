// The availability check of 500 ticked names through the real CheckSelectedDomains path, with
// all eight domains ticked, against a loopback HTTP/1.1 keep-alive server started here. Its
// floor: the same 500 requests sent straight through one reused QNetworkAccessManager, to the
// same server, in the same run. Prints the best of three rounds of each.
#include "bench/BenchSupport.h"
#include "engine/DomainNameEngine.h"
#include "engine/TopLevelDomains.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int nameCount = 500;
constexpr int rounds = 3;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Answers every request for "?list=a.com,a.org,..." with "a.com=T,a.org=T,..." and keeps each
// connection open for the next request. Counts the connections it accepts.
class KeepAliveServer : public QObject {
public:
    KeepAliveServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Address() const {
        return QStringLiteral("http://127.0.0.1:%1/cknames.php?list=").arg(server_.serverPort());
    }

    int connections = 0;

private:
    void serve(QTcpSocket* socket) {
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        for (;;) {
            const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QByteArray head = buffer.left(headerEnd);
            const qsizetype lengthAt = head.toLower().indexOf("content-length:");
            const qsizetype length =
                lengthAt < 0 ? 0
                             : head.mid(lengthAt + 15, head.indexOf('\r', lengthAt) - lengthAt - 15)
                                   .trimmed()
                                   .toLongLong();
            if (buffer.size() < headerEnd + 4 + length)
                return;
            const QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1);
            buffer.remove(0, headerEnd + 4 + length);
            socket->write(answer(target));
        }
    }

    static QByteArray answer(const QByteArray& target) {
        const QString list = QUrlQuery(QUrl(QString::fromLatin1(target)))
                                 .queryItemValue(QStringLiteral("list"), QUrl::FullyDecoded);
        QStringList items = list.split(u',');
        for (QString& item : items)
            item += QStringLiteral("=T");
        const QByteArray body = items.join(u',').toUtf8();
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> pending_;
};

QString nameAt(int i) {
    return QStringLiteral("benchname%1").arg(i, 4, 10, QLatin1Char('0'));
}

void insertNames(App& app) {
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'bench')"));
    app.oDB->BeginTransaction();
    for (int i = 0; i < nameCount; ++i)
        app.oDB->Execute(
            QStringLiteral(
                "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) VALUES (1, ?, 1)"),
            {nameAt(i)});
    app.oDB->Commit();
}

// The request address of one name, as the check builds it.
QUrl requestFor(const QString& address, const QString& name) {
    QStringList items;
    for (const TopLevelDomain& domain : topLevelDomains)
        items << QString::fromLatin1(QUrl::toPercentEncoding(name + QLatin1String(domain.suffix)));
    return QUrl(address + items.join(u','));
}

// The same requests, one after the other, through one manager that is kept.
double requestFloor(const QString& address, int count) {
    QNetworkAccessManager manager;
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        QNetworkRequest request(requestFor(address, nameAt(i)));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = manager.post(request, QByteArray());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        reply->readAll();
        delete reply;
    }
    return milliseconds(Clock::now() - start);
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Program program(argc, argv);
    if (!program.Loaded())
        return 1;
    App& app = program.app();
    insertNames(app);

    // The two sides take turns, and each keeps its best round, so that a burst of load on the
    // machine does not fall on one side only. The check's rounds share the program's one network
    // access manager, as the checks of one run of the program do.
    KeepAliveServer server;
    requestFloor(server.Address(), 20); // the network stack's first use is paid here, by neither side
    // Every domain ticked, a new HTTP client per request.
    bench::Window window;
    window.listId = 1;
    window.address = server.Address();
    DomainNameEngine engine(window);
    double floorMs = 0;
    double checkMs = 0;
    int checkConnections = 0;
    for (int round = 0; round < rounds; ++round) {
        const double floorRound = requestFloor(server.Address(), nameCount);
        floorMs = round == 0 ? floorRound : std::min(floorMs, floorRound);

        const int connectionsBefore = server.connections;
        const auto start = Clock::now();
        engine.CheckSelectedDomains();
        const double checkRound = milliseconds(Clock::now() - start);
        checkMs = round == 0 ? checkRound : std::min(checkMs, checkRound);
        checkConnections += server.connections - connectionsBefore;
    }

    const auto checked = app.SPTSelect(
        QStringLiteral("SELECT COUNT(*) FROM tDomainNames WHERE nMobiStatus = ?"), {DomainStatus::Available});
    if (checked->Integer(1) != nameCount) {
        std::fprintf(stderr, "only %lld of %d names were checked\n", checked->Integer(1), nameCount);
        return 1;
    }
    std::printf("names: %d\n", nameCount);
    std::printf("rounds: %d\n", rounds);
    std::printf("connections_opened: %d\n", checkConnections);
    std::printf("check_ms: %.1f\n", checkMs);
    std::printf("request_floor_ms: %.1f\n", floorMs);
    std::printf("ms_per_name: %.3f\n", checkMs / nameCount);
    std::printf("ratio_to_request_floor: %.2f\n", checkMs / floorMs);
    return 0;
}
