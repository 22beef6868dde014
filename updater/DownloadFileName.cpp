#include "updater/DownloadFileName.h"

#include <algorithm>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The most bytes a file name may have on the file systems the program runs on.
constexpr qsizetype kLongestName = 255;

bool hasCategory(const QString& name, QChar::Category category) {
    return std::any_of(name.begin(), name.end(), [category](QChar c) { return c.category() == category; });
}

// Refused: names a file system cannot take or that would leave the folder, and names that would
// show other than they are (a direction mark turns "txt.exe" around) or show as nothing.
bool isSafeName(const QString& name) {
    return !name.trimmed().isEmpty() && name.toUtf8().size() <= kLongestName &&
           !hasCategory(name, QChar::Other_Control) && !hasCategory(name, QChar::Other_Format) &&
           !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(QStringLiteral(".."));
}

// The version part is ASCII, so characters count as bytes; it is cut to what the name has room
// for, without a dot at its end.
QString fallbackName(const QString& productName, const QString& servedVersion) {
    static const QRegularExpression versionPart(QStringLiteral(R"(^[0-9A-Za-z_-]+(\.[0-9A-Za-z_-]+)*)"));
    const qsizetype room = kLongestName - productName.toUtf8().size() - 1;
    QString version =
        versionPart.match(servedVersion.trimmed()).captured(0).left(std::max<qsizetype>(room, 0));
    while (version.endsWith(u'.'))
        version.chop(1);
    return version.isEmpty() ? productName : productName + u'-' + version;
}

} // namespace

QString DownloadFileName(const QString& address, const QString& productName, const QString& servedVersion) {
    // The segment is cut from the encoded path, so that an encoded "/" stays inside it.
    const QString lastSegment = QUrl(address).path(QUrl::FullyEncoded).section(u'/', -1);
    const QString name = QUrl::fromPercentEncoding(lastSegment.toUtf8());
    return isSafeName(name) ? name : fallbackName(productName, servedVersion);
}
