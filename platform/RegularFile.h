#pragma once

#include <QFile>
#include <QString>

namespace platform {

// Opens a file for reading only when it is a regular file, without waiting: a FIFO, a device or
// a folder at the path is not read, so that no read can block the program. Links are followed.
// True when the file is open in `file`, read-only with the `extra` flags (Text, say).
bool OpenRegularFileToRead(QFile& file, const QString& path, QIODevice::OpenMode extra = {});

} // namespace platform
