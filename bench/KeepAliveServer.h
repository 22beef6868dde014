#pragma once

#include <functional>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

class App;
class QTcpSocket;

namespace bench {

// A loopback HTTP/1.1 server for the availability check: it answers every request for
// "?list=a.com,a.org,..." with "a.com=T,a.org=T,..." and keeps each connection open for the next
// request. Counts the connections it accepts.
class KeepAliveServer : public QObject {
public:
    KeepAliveServer();
    // The availability service's address on this server, ending in "?list=".
    QString Address() const;

    int connections = 0;
    // Runs as each request has arrived, before it is answered.
    std::function<void()> onRequest;

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> pending_;
};

// The name of the i-th ticked name of the check.
QString TickedNameAt(int i);
// Stores a list of the given id holding that many ticked names.
void InsertTickedNames(App& app, int listId, int count);
// The floor of the check: the same requests for the first names, one after the other, through
// one manager that is kept. In milliseconds.
double RequestFloor(const QString& address, int count);

} // namespace bench
