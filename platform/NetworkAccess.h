#pragma once

#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// The process's one network access manager, made on first use and owned by the application
// object. Every HTTP client of the program sends through it, so that requests to one server
// reuse its open connections (HTTP/1.1 keep-alive) instead of opening one per request.
//
// Every reply it makes has a read buffer from the start: the network layer stops taking an
// answer from the socket while the reply holds that much unread, so that it never reads far
// ahead of its client, whatever the answer's length, framing or encoding. The buffer fits the
// request's answer limit (kAnswerLimitAttribute).
QNetworkAccessManager& SharedNetworkAccess();

// When DiscardReply deletes the reply.
enum class ReplyDelete {
    // At once: the client is not inside a handler of the reply's signals.
    Now,
    // At the next pass of whichever event loop runs then, a long operation's yield or local wait
    // included: the client lets the reply go from a handler of its signals, which the reply goes
    // on emitting after the handler returns. (A deleteLater would wait for the event loop
    // outside every long operation, and a long check's replies would pile up until its end.)
    NextPass,
};

// Lets a reply go once its client is done with it (the clients' one way of deleting a reply):
// a request that is still running is aborted, one that has finished keeps its connection.
void DiscardReply(QNetworkReply* reply, ReplyDelete when = ReplyDelete::Now);

// The request attribute with the most bytes the answer body may have (a qint64); without it, or
// at 0, the body has no limit and streams to its client's file.
constexpr auto kAnswerLimitAttribute = static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

// The read buffer of a reply whose answer has the given limit (0: none).
qint64 ReadBufferFor(qint64 answerLimit);

} // namespace platform
