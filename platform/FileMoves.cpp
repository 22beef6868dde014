#include "platform/FileMoves.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

// How many names are tried before the move gives up.
constexpr int kMostNames = 1000;
constexpr qint64 kCopyPieceSize = 1024 * 1024;

enum class Outcome { Moved, Taken, Failed };

// "name.ext" for the first name, "name (n).ext" for the later ones.
QString numberedName(const QString& fileName, int number) {
    if (number == 1)
        return fileName;
    qsizetype extension = fileName.lastIndexOf(u'.');
    if (extension <= 0)
        extension = fileName.size();
    else if (fileName.left(extension).endsWith(QStringLiteral(".tar"), Qt::CaseInsensitive) && extension > 4)
        extension -= 4;
    return fileName.left(extension) + QStringLiteral(" (%1)").arg(number) + fileName.mid(extension);
}

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A rename that never replaces what lies at the target, not even a link.
Outcome renameWithoutReplacing(const QString& from, const QString& to) {
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                    QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0)
        return Outcome::Moved;
    return errno == EEXIST ? Outcome::Taken : Outcome::Failed;
}

// Copies into a target that is created exclusively, then removes the source: the move where
// no rename can do it (another file system, or one without exclusive renames).
Outcome copyWithoutReplacing(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Outcome::Failed;
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return isTaken(to) ? Outcome::Taken : Outcome::Failed;
    while (!source.atEnd()) {
        const QByteArray piece = source.read(kCopyPieceSize);
        if ((piece.isEmpty() && source.error() != QFileDevice::NoError) ||
            target.write(piece) != piece.size()) {
            target.remove();
            return Outcome::Failed;
        }
    }
    if (!target.flush()) {
        target.remove();
        return Outcome::Failed;
    }
    target.setPermissions(source.permissions());
    target.close();
    source.close();
    QFile::remove(from);
    return Outcome::Moved;
}

Outcome moveTo(const QString& from, const QString& to) {
    if (isTaken(to))
        return Outcome::Taken;
    const Outcome renamed = renameWithoutReplacing(from, to);
    return renamed == Outcome::Failed ? copyWithoutReplacing(from, to) : renamed;
}

} // namespace

std::optional<QString> MoveFileIntoFolder(const QString& path, const QString& folder) {
    const QFileInfo source(path);
    if (!source.isFile() || source.isSymLink() || !QFileInfo(folder).isDir())
        return std::nullopt;
    for (int number = 1; number <= kMostNames; ++number) {
        const QString target = QDir(folder).filePath(numberedName(source.fileName(), number));
        const Outcome outcome = moveTo(path, target);
        if (outcome == Outcome::Moved)
            return target;
        if (outcome == Outcome::Failed)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace platform
