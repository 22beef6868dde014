/*
 * Answers lookups by scanning the stored pairs in order; later headers of a repeated name are
 * reached through All().
 */
#include "platform/HttpHeaders.h"

namespace platform {
namespace {

bool sameName(const QByteArray& header, const QString& name) {
    return QString::fromLatin1(header).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

QString HttpHeaders::Value(const QString& name) const {
    for (const auto& [header, value] : pairs_) {
        if (sameName(header, name))
            return QString::fromUtf8(value);
    }
    return QString();
}

// Tells a header with an empty value from an absent one, which Value cannot.
bool HttpHeaders::Contains(const QString& name) const {
    for (const auto& pair : pairs_) {
        if (sameName(pair.first, name))
            return true;
    }
    return false;
}

} // namespace platform
