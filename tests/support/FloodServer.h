#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <QString>
#include <thread>

class QTimer;

// An HTTP server on 127.0.0.1 that answers one request with an endless chunked body, written
// from a thread of its own as fast as the client's network layer takes it. Unlike HttpStub it
// goes on writing while the test's thread is held, so a test can see how far a client's network
// layer reads ahead of what the client itself has taken: a bounded one stops taking bytes, and
// the server's writes stall.
class FloodServer {
public:
    FloodServer();
    ~FloodServer();
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;

    // "http://127.0.0.1:PORT/flood".
    QString Url() const;
    // Whether the body has begun to go out.
    bool Flowing() const { return flowing_; }
    // From inside whichever event loop the test's thread runs next, once the body flows: holds
    // that thread as HoldUntilStalled does, once, and keeps the bytes sent by then.
    void HoldEventLoopOnceFlowing(qint64 ceiling);
    // The bytes sent while the event loop was held; -1 before it was.
    qint64 SentWhileHeld() const { return sentWhileHeld_; }
    // Blocks the calling thread until the client's network layer has stopped taking bytes (the
    // socket has stayed full for a while), the connection has ended, or `ceiling` bytes have
    // gone out, whichever comes first; returns the bytes sent by then.
    qint64 HoldUntilStalled(qint64 ceiling);
    // The body bytes that the network has taken so far.
    qint64 BytesSent() const { return sent_; }

private:
    void serve();
    void notify();

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> flowing_{false};
    std::atomic<bool> stalled_{false};
    std::atomic<bool> ended_{false};
    std::atomic<bool> stop_{false};
    std::atomic<qint64> sent_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    std::unique_ptr<QTimer> hold_;
    qint64 sentWhileHeld_ = -1;
};
