#pragma once

#include "platform/FormEncoding.h"

#include <chrono>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace platform {

// A synchronous HTTP client: one POST of url-encoded form fields that waits, inside a local
// event loop, until the answer is complete, the time-out has passed or the long operation it
// serves is stopped. Redirects are not followed.
class HttpClient {
public:
    using FormFields = platform::FormFields;

    // Larger than any answer of the program's services; each caller sets the limit of its own
    // protocol.
    static constexpr qint64 kDefaultAnswerLimit = 1024 * 1024;

    void SetFormData(FormFields fields) { fields_ = std::move(fields); }
    // The most bytes an answer body may hold. A longer answer is aborted as it arrives.
    void SetAnswerLimit(qint64 bytes) { answerLimit_ = bytes; }

    // The body of the answer as UTF-8 text, or empty text when the request failed: a time-out,
    // a failed connection, an error status (400 and above), an answer over the limit, or a stop
    // of the running long operation.
    QString Post(const QUrl& url, std::chrono::milliseconds timeout);

    // The status code of the last answer, 0 when none arrived before the time-out.
    int LastStatus() const { return lastStatus_; }

private:
    FormFields fields_;
    qint64 answerLimit_ = kDefaultAnswerLimit;
    int lastStatus_ = 0;
};

} // namespace platform
