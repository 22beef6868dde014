#pragma once

#include <optional>
#include <QString>

namespace platform {

// Moves a file into a folder, also across file systems, never over anything already there:
// under its own name or, when that is taken, under the first free one of "name (2).ext",
// "name (3).ext", ... (".tar.gz" and the like count as one extension). Returns the path the
// file now has; none when it could not be moved, and then it stays where it was.
std::optional<QString> MoveFileIntoFolder(const QString& path, const QString& folder);

} // namespace platform
