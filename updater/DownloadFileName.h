#pragma once

#include <QString>

// The name under which a download is saved: the address's last path segment, percent-decoded,
// without its query or fragment. A name that is empty, holds a "/", a ".." or a control
// character, or begins with "." is refused; the product's name with the served version (its
// leading run of letters, digits and single dots) stands in for it.
QString DownloadFileName(const QString& address, const QString& productName, const QString& servedVersion);
