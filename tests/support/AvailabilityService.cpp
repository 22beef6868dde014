#include "tests/support/AvailabilityService.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace AvailabilityService {

bool EveryItemFree(const QString&) {
    return true;
}

bool DotComFree(const QString& item) {
    return item.endsWith(QLatin1String(".com"), Qt::CaseInsensitive);
}

QByteArray Answer(const QByteArray& target, const Rule& free) {
    const QString list =
        QUrlQuery(QUrl(QString::fromUtf8(target))).queryItemValue(QStringLiteral("list"), QUrl::FullyDecoded);
    QStringList items;
    for (const QString& item : list.split(u','))
        items << item + (free(item) ? QStringLiteral("=T") : QStringLiteral("=F"));
    return items.join(u',').toUtf8();
}

} // namespace AvailabilityService
