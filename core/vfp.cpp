/*
 * Provides text searching, cutting and replacing, and whole-file access, with positions and field
 * numbers that count from 1. Unusable arguments mostly give an empty text, 0 or false. File
 * failures go through SetError, which keeps the latest message; the flag is not reset here, so it
 * says that some call failed, not that the last one did.
 */
#include "core/vfp.h"

#include "platform/Dialogs.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString withForwardSlashes(const QString& path) {
    return QString(path).replace(u'\\', u'/');
}

bool folderExists(const QString& path) {
    // A bare file name is resolved against the current directory, so it passes when that directory
    // exists.
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

} // namespace

QString vfp::StrExtract(const QString& text, const QString& opening, const QString& closing) const {
    if (text.isEmpty() || opening.isEmpty() || closing.isEmpty())
        return QString();
    const qsizetype open = text.indexOf(opening, 0, Qt::CaseInsensitive);
    if (open < 0)
        return QString();
    const QString rest = text.mid(open + opening.size());
    const qsizetype close = rest.indexOf(closing, 0, Qt::CaseInsensitive);
    // A missing closing text returns everything after the opening one: "a<b" between "<" and ">"
    // gives "b".
    return close < 0 ? rest : rest.left(close);
}

QString vfp::FileToStr(const QString& path) {
    if (path.isEmpty())
        return QString();
    const QString resolved = withForwardSlashes(path);
    if (!folderExists(resolved)) {
        SetError(QStringLiteral("Folder does not exist: ") + resolved);
        return QString();
    }
    QFile file;
    if (!platform::OpenRegularFileToRead(file, resolved, QIODevice::Text)) {
        SetError(QStringLiteral("File does not exist: ") + resolved);
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

int vfp::StrToFile(const QString& text, const QString& path) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    // Opening empties an existing file, so its old content is gone even if the write then fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        SetError(QStringLiteral("Could not write file: ") + path);
        return 0;
    }
    file.close();
    // The result counts UTF-8 bytes, not characters, so "é" gives 2. An empty text gives 0, just
    // as a failure does.
    return static_cast<int>(QFileInfo(path).size());
}

QString vfp::Substr(const QString& text, int start) const {
    // Starts below 1 count as 1; Substr("domain", 3) gives "main".
    return text.mid(qMax(start, 1) - 1);
}

QString vfp::Substr(const QString& text, int start, int length) const {
    // Qt's mid reads a negative length as "to the end", so such lengths are caught first.
    return length <= 0 ? QString() : text.mid(qMax(start, 1) - 1, length);
}

QString vfp::StrTran(const QString& text, const QString& search, const QString& replacement) const {
    if (search.isEmpty())
        return text;
    return QString(text).replace(search, replacement, Qt::CaseInsensitive);
}

QString vfp::StrTran(const QString& text, const QString& search) const {
    return StrTran(text, search, QString());
}

QString vfp::GetWordNum(const QString& text, int n) const {
    return GetWordNum(text, n, QStringLiteral(" "));
}

QString vfp::GetWordNum(const QString& text, int n, const QString& separator) const {
    if (n < 1 || separator.isEmpty())
        return QString();
    // Empty fields are kept so that numbering holds: in "a,,b" field 2 is empty and field 3 is
    // "b".
    const QStringList fields = text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return n <= fields.size() ? fields[n - 1] : QString();
}

void vfp::SetError(const QString& message) {
    lError = true;
    cError = message;
}

int vfp::MessageBox(const QString& message, int /*notRead*/, const QString& title) const {
    platform::DialogRequest request;
    request.title = title;
    request.text = message;
    request.buttons = {QStringLiteral("OK")};
    return platform::ShowDialog(request) == 0 ? 1 : -1;
}

int vfp::AT(const QString& search, const QString& text) const {
    if (search.isEmpty())
        return 0;
    // A failed search yields -1, which the added 1 turns into 0, while a match at the front gives
    // 1.
    return static_cast<int>(text.indexOf(search, 0, Qt::CaseInsensitive) + 1);
}

bool vfp::File(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString resolved = withForwardSlashes(path);
    // A missing folder sets the error state; a missing file in an existing folder only gives
    // false.
    if (!folderExists(resolved)) {
        SetError(QStringLiteral("File does not exist: ") + resolved);
        return false;
    }
    return QFileInfo(resolved).isFile();
}

QString vfp::Upper(const QString& text) const {
    return text.toUpper();
}
QString vfp::Lower(const QString& text) const {
    return text.toLower();
}
