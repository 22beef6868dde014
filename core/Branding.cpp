// The branding lines that rename the program and fill its links.
#include "core/App.h"

#include "core/ServiceAddresses.h"
#include "platform/Folders.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Names, captions and the reseller account are short texts: a window title, a link label. 256
// characters is more than any of their places shows, and far below what a display server
// accepts for a window title.
constexpr qsizetype kShortTextLimit = 256;
// Addresses up to 2048 characters work in every common browser and web server.
constexpr qsizetype kAddressLimit = 2048;
// Room for every key many times over at its longest value; what lies beyond is not read.
constexpr qint64 kBrandingFileLimit = 64 * 1024;

// A value over its limit is ignored rather than cut: a cut address leads somewhere else, and a
// cut name is a text that nobody wrote.
bool fits(const QString& value, qsizetype limit) {
    return value.size() <= limit;
}

} // namespace

void App::LoadConfigParams(const QString& line) {
    const QStringList pieces = line.split(u'|');
    if (pieces.size() < 2)
        return; // a key without "|" carries no value and changes nothing
    const QString& key = pieces[0];
    const QString& value = pieces[1];
    auto is = [&key](QLatin1String name) { return key.compare(name, Qt::CaseInsensitive) == 0; };

    if (is(QLatin1String("brandname"))) {
        if (fits(value, kShortTextLimit))
            cAppBrandName = value.isEmpty() ? QStringLiteral("Orvanta") : value;
    } else if (is(QLatin1String("godaddyacct"))) {
        if (fits(value, kShortTextLimit))
            cGoDaddyResellerAccount = value.isEmpty() ? ServiceAddresses::ResellerAccount() : value;
    } else if (is(QLatin1String("godaddyurl"))) {
        if (fits(value, kAddressLimit))
            cGoDaddyResellerURL = value.isEmpty() ? ServiceAddresses::StorefrontSite() : value;
    } else {
        for (int n = 1; n <= 8; ++n) {
            if (key.compare(QStringLiteral("label%1").arg(n), Qt::CaseInsensitive) == 0) {
                if (fits(value, kShortTextLimit))
                    cLinkText[n - 1] = value;
                return;
            }
            if (key.compare(QStringLiteral("link%1").arg(n), Qt::CaseInsensitive) == 0) {
                if (fits(value, kAddressLimit))
                    cLinkURL[n - 1] = value;
                return;
            }
        }
    }
}

void App::LoadBrandingFile() {
    QFile file;
    if (!platform::OpenRegularFileToRead(
            file, QDir(platform::ApplicationDataFolder()).filePath(QStringLiteral("Vantrel.branding"))))
        return;
    QByteArray head = file.read(kBrandingFileLimit);
    if (!file.atEnd())
        head.truncate(head.lastIndexOf('\n') + 1); // the line that the limit cuts is not applied
    QTextStream lines(head);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (!line.isEmpty())
            LoadConfigParams(line);
    }
}
