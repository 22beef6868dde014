#pragma once

class QNetworkAccessManager;

namespace platform {

// The process's one network access manager, made on first use and owned by the application
// object. Every HTTP client of the program sends through it, so that requests to one server
// reuse its open connections (HTTP/1.1 keep-alive) instead of opening one per request.
QNetworkAccessManager& SharedNetworkAccess();

} // namespace platform
