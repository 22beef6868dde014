/*
 * Serves resource pictures from a static hash keyed by file name, reading from ":/pictures/" only
 * on a miss.
 */
#include "mainwindow/ResourcePictures.h"

#include <QHash>

QImage ResourcePicture(const QString& fileName) {
    static QHash<QString, QImage> kept;
    if (const auto found = kept.constFind(fileName); found != kept.constEnd())
        return *found;
    QImage picture(QStringLiteral(":/pictures/") + fileName);
    if (!picture.isNull())
        kept.insert(fileName, picture);
    return picture;
}
