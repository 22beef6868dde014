/*
 * Serves one connection from its own thread: it reads the request head, then sends the same chunk
 * over and over until it is stopped or the client goes. The thread publishes its progress in
 * atomics and signals a condition variable, on which the test's thread waits for a stall, an end
 * or a byte count. A stall, once seen, stays set, so later waits return at once.
 */
#include "tests/support/FloodServer.h"

#include "tests/support/LoopbackListener.h"

#include <cerrno>
#include <poll.h>
#include <QTimer>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 50;
// A socket that takes nothing for this long counts as stalled: the reader has stopped.
constexpr int kStallMs = 1000;

// Waits up to kPollMs for the socket to have room; false when it had none or the peer went.
bool waitWritable(int socket) {
    pollfd entry{socket, POLLOUT, 0};
    return poll(&entry, 1, kPollMs) > 0 && (entry.revents & POLLOUT) &&
           !(entry.revents & (POLLERR | POLLHUP));
}

} // namespace

FloodServer::FloodServer() {
    listener_ = ListenOnLoopback(&port_);
    thread_ = std::thread([this] { serve(); });
}

FloodServer::~FloodServer() {
    // The timer goes first, so that no new hold can start. stop_ is set before the shutdown so
    // that the woken thread sees it, and the listener is closed once the thread has ended.
    hold_.reset();
    stop_ = true;
    shutdown(listener_, SHUT_RDWR); // ends an accept that is still waiting
    thread_.join();
    close(listener_);
}

QString FloodServer::Url() const {
    return QStringLiteral("http://127.0.0.1:%1/flood").arg(port_);
}

void FloodServer::HoldEventLoopOnceFlowing(qint64 ceiling) {
    hold_ = std::make_unique<QTimer>();
    hold_->setInterval(0);
    QObject::connect(hold_.get(), &QTimer::timeout, [this, ceiling] {
        if (!flowing_)
            return;
        hold_->stop();
        sentWhileHeld_ = HoldUntilStalled(ceiling);
    });
    hold_->start();
}

qint64 FloodServer::HoldUntilStalled(qint64 ceiling) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return stalled_ || ended_ || sent_ >= ceiling; });
    return sent_;
}

void FloodServer::notify() {
    // Taking the mutex keeps the signal from falling between the waiter's check and its sleep,
    // where it would be lost.
    const std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
}

void FloodServer::serve() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) {
        ended_ = true;
        notify();
        return;
    }
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        request.append(buffer, static_cast<size_t>(got));
    }
    const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    // The size line is in hex: 0x10000 is 65536 data bytes, so a whole chunk is 7 + 65536 + 2 =
    // 65545 bytes, and sent_ counts them all.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'f') + "\r\n";
    flowing_ = true;
    size_t offset = 0; // into the chunk being sent
    int quietMs = 0;
    while (!stop_) {
        const ssize_t n =
            send(connection, chunk.data() + offset, chunk.size() - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            offset = (offset + static_cast<size_t>(n)) % chunk.size();
            sent_ += n;
            quietMs = 0;
            notify();
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            break; // the client has gone
        if (waitWritable(connection))
            continue;
        // Quiet time adds up in steps of 50 ms, so 20 waits in a row with nothing sent reach the
        // limit of 1000 ms.
        if ((quietMs += kPollMs) >= kStallMs && !stalled_) {
            stalled_ = true;
            notify();
        }
    }
    close(connection);
    ended_ = true;
    notify();
}
