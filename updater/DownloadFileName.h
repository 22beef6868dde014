#pragma once

#include <QString>

// The name under which a download is saved: the address's last path segment, percent-decoded,
// without its query or fragment. A name that is blank, longer than 255 bytes in UTF-8, holds a
// "/", a ".." or a control, format or direction character, or begins with "." is refused; the
// product's name with the served version (its leading run of letters, digits and single dots,
// cut so that the name stays within 255 bytes) stands in for it.
QString DownloadFileName(const QString& address, const QString& productName, const QString& servedVersion);
