#pragma once

#include "platform/FormEncoding.h"

#include <chrono>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace platform {

// A synchronous HTTP client: one POST of url-encoded form fields that waits, inside a local
// event loop, until the answer is complete or the time-out has passed. Redirects are not
// followed.
class HttpClient {
public:
    using FormFields = platform::FormFields;

    void SetFormData(FormFields fields) { fields_ = std::move(fields); }

    // The body of the answer as UTF-8 text, or empty text on a time-out or a failed connection.
    QString Post(const QUrl& url, std::chrono::milliseconds timeout);

    // The status code of the last answer, 0 when none arrived.
    int LastStatus() const { return lastStatus_; }

private:
    FormFields fields_;
    int lastStatus_ = 0;
};

} // namespace platform
