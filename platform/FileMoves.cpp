#include "platform/FileMoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

bool MoveFileIntoFolder(const QString& path, const QString& folder) {
    const QFileInfo source(path);
    if (!source.isFile() || !QFileInfo(folder).isDir())
        return false;
    const QString target = QDir(folder).filePath(source.fileName());
    if (QFileInfo::exists(target))
        return false;
    return QFile::rename(path, target);
}

} // namespace platform
