#include "platform/Md5.h"

#include "platform/EventLoop.h"

#include <QCryptographicHash>
#include <QFile>

namespace platform {
namespace {

// Large enough that a download of many megabytes is hashed quickly, small enough that the
// window keeps painting while it is.
constexpr qint64 kPieceSize = 64 * 1024;

QString upperHex(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex()).toUpper();
}

} // namespace

QByteArray Md5(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QString Md5Hex(const QByteArray& bytes) {
    return upperHex(Md5(bytes));
}

std::optional<QString> Md5HexOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Md5);
    while (!file.atEnd()) {
        const QByteArray piece = file.read(kPieceSize);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        hash.addData(piece);
        YieldToEventLoop();
    }
    return upperHex(hash.result());
}

} // namespace platform
