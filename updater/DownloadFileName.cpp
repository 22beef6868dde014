#include "updater/DownloadFileName.h"

#include <algorithm>
#include <QRegularExpression>
#include <QUrl>

namespace {

bool isSafeName(const QString& name) {
    const bool control =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return !name.isEmpty() && !control && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QStringLiteral(".."));
}

QString fallbackName(const QString& productName, const QString& servedVersion) {
    static const QRegularExpression versionPart(QStringLiteral(R"(^[0-9A-Za-z_-]+(\.[0-9A-Za-z_-]+)*)"));
    const QString version = versionPart.match(servedVersion.trimmed()).captured(0);
    return version.isEmpty() ? productName : productName + u'-' + version;
}

} // namespace

QString DownloadFileName(const QString& address, const QString& productName, const QString& servedVersion) {
    // The segment is cut from the encoded path, so that an encoded "/" stays inside it.
    const QString lastSegment = QUrl(address).path(QUrl::FullyEncoded).section(u'/', -1);
    const QString name = QUrl::fromPercentEncoding(lastSegment.toUtf8());
    return isSafeName(name) ? name : fallbackName(productName, servedVersion);
}
