/*
 * Ends TLS for a plain HTTP stub and passes the bytes on in both directions. The constructor sets
 * up the server and adds its certificate to the default configuration, which the destructor puts
 * back. For each connection relay() pairs the secure socket with a plain one to the stub, and the
 * two close together.
 */
#include "tests/updater/TlsFront.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// A file that cannot be read gives empty bytes.
QByteArray readTlsFile(const char* name) {
    QFile file(QStringLiteral(LOOPBACK_TLS_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TlsFront::TlsFront(quint16 stubPort)
    : stubPort_(stubPort), savedDefault_(QSslConfiguration::defaultConfiguration()) {
    const QSslCertificate certificate(readTlsFile("loopback-cert.pem"));
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificate);
    serving.setPrivateKey(QSslKey(readTlsFile("loopback-key.pem"), QSsl::Rsa));
    server_.setSslConfiguration(serving);

    // The certificate vouches for itself, so client requests accept it only once it is among the
    // CA certificates.
    QSslConfiguration trusting = savedDefault_;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    connect(&server_, &QSslServer::pendingConnectionAvailable, this, &TlsFront::relay);
    server_.listen(QHostAddress::LocalHost, 0);
}

TlsFront::~TlsFront() {
    server_.close();
    QSslConfiguration::setDefaultConfiguration(savedDefault_);
}

QString TlsFront::Url(const QString& path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void TlsFront::relay() {
    while (QTcpSocket* secure = server_.nextPendingConnection()) {
        // As a child of the secure socket, the plain one is deleted with it.
        auto* plain = new QTcpSocket(secure);
        connect(secure, &QTcpSocket::readyRead, plain, [secure, plain] { plain->write(secure->readAll()); });
        connect(plain, &QTcpSocket::readyRead, secure, [secure, plain] { secure->write(plain->readAll()); });
        // The stub closes after each answer; what it sent goes out before the secure side closes.
        connect(plain, &QTcpSocket::disconnected, secure, [secure, plain] {
            // Bytes still unread when the stub closes would be lost without this last transfer.
            secure->write(plain->readAll());
            secure->disconnectFromHost();
        });
        connect(secure, &QTcpSocket::disconnected, secure, &QObject::deleteLater);
        // What the client sends before the stub is reached is buffered by the socket.
        plain->connectToHost(QHostAddress::LocalHost, stubPort_);
        // Bytes that arrived before readyRead was connected raise no new signal, so they are
        // fetched here.
        plain->write(secure->readAll());
    }
}
