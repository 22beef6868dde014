#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>

// An https front for a loopback HTTP stub: it ends TLS on 127.0.0.1 with the test certificate
// and relays the bytes of each connection to the stub, so that the stub's handler and records
// serve https requests too. While it lives, the program's requests trust the certificate.
class TlsFront : public QObject {
public:
    explicit TlsFront(quint16 stubPort);
    ~TlsFront() override;

    // "https://127.0.0.1:PORT" followed by the path.
    QString Url(const QString& path = QString()) const;
    bool IsListening() const { return server_.isListening(); }

private:
    void relay();

    QSslServer server_;
    quint16 stubPort_;
    QSslConfiguration savedDefault_;
};
