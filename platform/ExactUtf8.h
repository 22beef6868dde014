// Text decoded from UTF-8 exactly as it was encoded. QString::fromUtf8 takes a leading U+FEFF
// for a byte-order mark and drops it; text that the program stored or handed on itself keeps
// every character, that one too. Header only, so that every library of the program can use it.
#pragma once

#include <cstring>
#include <QString>
#include <QStringDecoder>

namespace platform {

inline QString ExactTextFromUtf8(const char* bytes, qsizetype size) {
    if (size < 3 || std::memcmp(bytes, "\xEF\xBB\xBF", 3) != 0)
        return QString::fromUtf8(bytes, size);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decoder(QByteArrayView(bytes, size));
}

} // namespace platform
