#pragma once

#include <QUrl>

namespace platform {

// Whether the address is an http or https address with a host: the only kind the program
// requests or hands to the browser.
bool IsWebAddress(const QUrl& url);

} // namespace platform
