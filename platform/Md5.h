#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace platform {

// The MD5 digest (RFC 1321) of bytes: 16 bytes.
QByteArray Md5(const QByteArray& bytes);

// The digest as 32 upper-case hexadecimal digits without separators.
QString Md5Hex(const QByteArray& bytes);

// The digest of a file's whole content as 32 upper-case hexadecimal digits, read in pieces
// with one pass of the event loop after each piece; none when the file cannot be read.
std::optional<QString> Md5HexOfFile(const QString& path);

} // namespace platform
