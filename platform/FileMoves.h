#pragma once

#include <QString>

namespace platform {

// Moves a file into a folder under its own name, also across file systems. A file of that
// name already in the folder is left alone and the move fails, so that nothing is lost.
// Returns whether the file now lies in the folder.
bool MoveFileIntoFolder(const QString& path, const QString& folder);

} // namespace platform
