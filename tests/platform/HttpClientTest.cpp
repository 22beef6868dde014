// The synchronous POST against a loopback stub.
#include "platform/HttpClient.h"
#include "platform/LongOperation.h"
#include "tests/support/FloodServer.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(HttpClientTest, PostsUrlEncodedFormFieldsAndReturnsTheBody) {
    HttpStub stub([](const HttpStub::Request&) { return HttpStub::Reply::Text("answer é"); });
    platform::HttpClient client;
    client.SetFormData({{"cAction", "select all&more"}, {"name", "x=y"}});
    EXPECT_EQ(client.Post(QUrl(stub.Url("/path?list=a")), 5s), QString::fromUtf8("answer é"));
    EXPECT_EQ(client.LastStatus(), 200);
    ASSERT_EQ(stub.Requests().size(), 1u);
    const auto& request = stub.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/path?list=a");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.FormField("cAction"), "select all&more");
    EXPECT_EQ(request.FormField("name"), "x=y");
}

TEST(HttpClientTest, ErrorStatusIsAFailureWhateverItsBody) {
    struct Case {
        int status;
        QByteArray body;
    };
    for (const Case& c : {Case{404, "gone"}, Case{500, "shoes.com=T,shoes.net=T"},
                          Case{503, "<selectAllAddonWords>a|b|0|1</selectAllAddonWords>"}}) {
        HttpStub stub([&c](const HttpStub::Request&) { return HttpStub::Reply::Text(c.body, c.status); });
        platform::HttpClient client;
        EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 5s), QString()) << c.status;
        EXPECT_EQ(client.LastStatus(), c.status);
    }
}

TEST(HttpClientTest, AnswerOverTheLimitIsAbortedAsItArrives) {
    struct Case {
        const char* name;
        int bodySize;
        bool announceLength;
        int pieceSize;
        int pieceDelayMs;
        bool answered;
    };
    // The last case sends its first piece and then waits far beyond the time-out: only an
    // abort as the answer arrives ends that request with the status it received.
    for (const Case& c : {Case{"exactly the limit", 1000, true, 0, 0, true},
                          Case{"announced, at once", 1001, true, 0, 0, false},
                          Case{"unannounced, in pieces", 5000, false, 300, 10, false},
                          Case{"stalls after the limit", 5000, false, 2000, 60000, false}}) {
        HttpStub stub([&c](const HttpStub::Request&) {
            HttpStub::Reply reply = HttpStub::Reply::Text(QByteArray(c.bodySize, 'x'));
            reply.announceLength = c.announceLength;
            reply.pieceSize = c.pieceSize;
            reply.pieceDelayMs = c.pieceDelayMs;
            return reply;
        });
        platform::HttpClient client;
        client.SetAnswerLimit(1000);
        const QString body = client.Post(QUrl(stub.Url("/")), 20s);
        EXPECT_EQ(body.size(), c.answered ? c.bodySize : 0) << c.name;
        EXPECT_EQ(client.LastStatus(), 200) << c.name;
    }
}

TEST(HttpClientTest, RedirectIsNotFollowed) {
    HttpStub stub([](const HttpStub::Request&) {
        auto reply = HttpStub::Reply::Text("moved", 302);
        reply.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere")));
        return reply;
    });
    platform::HttpClient client;
    EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 5s), "moved");
    EXPECT_EQ(client.LastStatus(), 302);
    EXPECT_EQ(stub.Requests().size(), 1u);
}

TEST(HttpClientTest, FailuresGiveEmptyText) {
    struct Case {
        const char* name;
        HttpStub::Reply reply;
    };
    for (const Case& c : {Case{"closes at once", HttpStub::Reply::CloseAtOnce()},
                          Case{"never answers", HttpStub::Reply::NeverAnswer()}}) {
        HttpStub stub([&c](const HttpStub::Request&) { return c.reply; });
        platform::HttpClient client;
        EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 300ms), QString()) << c.name;
        EXPECT_EQ(client.LastStatus(), 0) << c.name;
    }
    platform::HttpClient refused;
    EXPECT_EQ(refused.Post(QUrl("http://127.0.0.1:9/"), 2s), QString());
}

TEST(HttpClientTest, AStopOfTheRunningOperationEndsTheWaitAndSendsNoMore) {
    HttpStub stub([](const HttpStub::Request&) {
        QTimer::singleShot(0, [] { platform::LongOperation::StopRunning(); });
        return HttpStub::Reply::NeverAnswer();
    });
    const platform::LongOperation check({"Stop checking?", "Stop"});
    platform::HttpClient client;
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 60s), QString());
    EXPECT_LT(waited.elapsed(), 30000) << "the wait did not run to its time-out";
    EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 60s), QString());
    EXPECT_EQ(stub.Requests().size(), 1u);
}

TEST(HttpClientTest, RequestsToOneServerShareOneConnection) {
    HttpStub stub([](const HttpStub::Request& request) { return HttpStub::Reply::Text(request.body); });
    stub.SetKeepAlive(true);
    constexpr int requests = 8;
    for (int i = 0; i < requests; ++i) {
        platform::HttpClient client;
        client.SetFormData({{"n", QString::number(i)}});
        EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 5s), QStringLiteral("n=%1").arg(i));
    }
    EXPECT_EQ(stub.Requests().size(), std::size_t{requests});
    // Kept connections are reused: a client that closed each one would need one per request. On a
    // busy machine Qt's network thread now and then opens another connection before it has put
    // the last one back, so the count is not always 1.
    EXPECT_LT(stub.ConnectionCount(), requests);
}

TEST(HttpClientTest, KeptConnectionGivesTheSameResults) {
    struct Case {
        const char* name;
        HttpStub::Reply reply;
        std::chrono::milliseconds timeout;
        QString body;
        int status;
    };
    const Case cases[] = {
        {"redirect", HttpStub::Reply::Redirect("/elsewhere"), 5s, "", 302},
        {"error status", HttpStub::Reply::Text("shoes.com=T", 500), 5s, "", 500},
        {"time-out", HttpStub::Reply::NeverAnswer(), 300ms, "", 0},
    };
    HttpStub stub;
    stub.SetKeepAlive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stub.SetHandler([&c](const HttpStub::Request&) { return c.reply; });
        platform::HttpClient client;
        EXPECT_EQ(client.Post(QUrl(stub.Url("/")), c.timeout), c.body);
        EXPECT_EQ(client.LastStatus(), c.status);
        // The next request is answered, on the kept connection or a new one.
        stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::Text("next"); });
        EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 5s), "next");
    }
}

TEST(HttpClientTest, EndlessChunkedAnswerIsNotReadFarAheadOfTheClient) {
    // While the test's thread is held, only the network layer takes the body. A bounded one
    // stops once its read buffer is full; what then stalls the server is that buffer and the
    // sockets' own buffers, a few MiB.
    constexpr qint64 ceiling = 64 * 1024 * 1024;
    FloodServer server;
    server.HoldEventLoopOnceFlowing(ceiling);
    platform::HttpClient client;
    client.SetAnswerLimit(64 * 1024);
    EXPECT_EQ(client.Post(QUrl(server.Url()), 30s), QString());
    EXPECT_GT(server.SentWhileHeld(), 0);
    EXPECT_LT(server.SentWhileHeld(), ceiling);
}

TEST(HttpClientTest, AnswersAreAskedForAndTakenUncompressed) {
    // The network layer would take a compressed body apart from the read buffer, as fast as it
    // came: nothing is inflated, and a server that compresses all the same is taken at its word.
    HttpStub stub([](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text("not gzip at all");
        reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
        return reply;
    });
    platform::HttpClient client;
    EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 5s), "not gzip at all");
    ASSERT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(stub.Requests()[0].headers.value("accept-encoding"), "identity");
}
