/*
 * Runs the asynchronous HTTP client against local test servers and checks the order of its events,
 * its error codes and what is left in the answer file. A recording subclass turns the events into
 * lines of text. A test typically sets the stub's reply, starts a request and runs the event loop
 * until the end of the request has been counted, then compares the lines and the file. Failures
 * raised inside the call itself are checked without waiting. Stub, client and temporary folder are
 * made anew for each test.
 */
#include "platform/AsyncHttpClient.h"
#include "tests/support/FloodServer.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/WaitUntil.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::AsyncHttpClient;

// Records every event as a line of text; a test may act inside an event.
class RecordingClient : public AsyncHttpClient {
public:
    QStringList events;
    // Starts at -1 so that a reported total of 0, meaning an unknown length, differs from no
    // report at all.
    qint64 lastTotal = -1;
    QString completedFile;
    // A count rather than a flag, so that a request ending twice would show.
    int ended = 0;
    // Runs inside the headers event, after its line is recorded; tests use it to close the client
    // or start another request from there.
    std::function<void(int status)> onHeaders;

protected:
    void Event_Connected() override { events.append(QStringLiteral("connected")); }
    void Event_HeadersReceived(const platform::HttpHeaders& headers, int status) override {
        // The location comes last, so an answer without one leaves a blank at the end: "headers
        // 200 ". The expected lists below contain that blank.
        events.append(QStringLiteral("headers %1 %2").arg(status).arg(headers.Value("location")));
        if (onHeaders)
            onHeaders(status);
    }
    void Event_ReceiveProgress(qint64 received, qint64 total, const QByteArray& piece) override {
        events.append(QStringLiteral("progress"));
        lastTotal = total;
        // These two checks hold for the progress reports of all tests here: a report comes with
        // new bytes, never empty.
        EXPECT_GT(received, 0);
        EXPECT_FALSE(piece.isEmpty());
    }
    void Event_DownloadComplete(const QUrl&, int status, const platform::HttpHeaders&,
                                const QString& file) override {
        events.append(QStringLiteral("complete %1").arg(status));
        completedFile = file;
    }
    void Event_Error(int code) override { events.append(QStringLiteral("error %1").arg(code)); }
    // Kept out of the list of events; WaitEnded() watches the count instead.
    void Event_RequestEnded() override { ++ended; }
};

class AsyncHttpClientTest : public testing::Test {
protected:
    QString File(const QString& name = QStringLiteral("answer.bin")) const {
        return QDir(folder.path()).filePath(name);
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        // The marker tells a file that cannot be opened from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool WaitEnded(RecordingClient& client) {
        // The count is not reset between requests, so once a request has ended, a further wait on
        // the same client returns at once.
        return WaitUntil([&] { return client.ended > 0; });
    }
    // Events that are neither progress reports nor the connection, whose count varies.
    static QStringList Outline(const QStringList& events) {
        QStringList outline;
        for (const QString& event : events) {
            if (event != u"progress" && event != u"connected")
                outline.append(event);
        }
        return outline;
    }

    QTemporaryDir folder;
    HttpStub stub;
    // Declared last and so destroyed first, while the stub and the folder it works with still
    // exist.
    RecordingClient client;
};

TEST_F(AsyncHttpClientTest, AnswerInPiecesIsWrittenToTheFileWithItsAnnouncedTotal) {
    const QByteArray body(20000, 'x');
    stub.SetHandler([&](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(body);
        // 20000 bytes in pieces of 4000 make five pieces. The network may join some of them, so
        // the test asks for at least two progress reports, not five.
        reply.pieceSize = 4000;
        reply.pieceDelayMs = 5;
        return reply;
    });
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(client.events.first(), "connected");
    EXPECT_EQ(Outline(client.events), QStringList({"headers 200 ", "complete 200"}));
    EXPECT_GE(client.events.count("progress"), 2);
    EXPECT_EQ(client.lastTotal, body.size());
    EXPECT_EQ(client.completedFile, File());
    EXPECT_EQ(Read(File()), body);
    EXPECT_EQ(client.ended, 1);
}

TEST_F(AsyncHttpClientTest, TotalIsZeroWithoutContentLength) {
    stub.SetHandler([](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text("abc");
        reply.announceLength = false;
        return reply;
    });
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(client.lastTotal, 0);
    EXPECT_EQ(Read(File()), "abc");
}

// A 302 is a completed answer like any other: its target is reported with the headers, and the
// single request at the stub shows that it was not fetched.
TEST_F(AsyncHttpClientTest, RedirectIsReportedAndNotFollowed) {
    stub.SetHandler(
        [&](const HttpStub::Request&) { return HttpStub::Reply::Redirect(stub.Url("/other").toUtf8()); });
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(Outline(client.events), QStringList({"headers 302 " + stub.Url("/other"), "complete 302"}));
    EXPECT_EQ(stub.Requests().size(), 1u);
}

TEST_F(AsyncHttpClientTest, AnswerFileThatCannotBeCreatedFailsWithCodeOneInsideTheCall) {
    QDir(folder.path()).mkdir("taken");
    // A folder in the file's place, a file in a folder that does not exist, and an empty path.
    for (const QString& path : {File("taken"), File("missing/answer.bin"), QString()}) {
        client.events.clear();
        client.Post(QUrl(stub.Url("/file")), path);
        // Compared straight after Post(), before the event loop runs, so the error must have been
        // raised inside the call.
        EXPECT_EQ(client.events, QStringList({"error 1"})) << path.toStdString();
        EXPECT_FALSE(client.IsActive());
    }
    // The condition is never met, so this runs the event loop for the full 50 ms, in which a
    // request sent by mistake could still reach the stub.
    WaitUntil([] { return false; }, 50);
    EXPECT_TRUE(stub.Requests().empty());
}

TEST_F(AsyncHttpClientTest, NoEventFollowsAClosingHandler) {
    stub.SetHandler(
        [](const HttpStub::Request&) { return HttpStub::Reply::Text(QByteArray(5000, 'y'), 500); });
    // Closing from inside the headers event drops the 5000 bytes of the body and the completion,
    // but the end of the request is still counted once.
    client.onHeaders = [&](int) { client.Close(); };
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(Outline(client.events), QStringList({"headers 500 "}));
    EXPECT_EQ(client.events.count("progress"), 0);
    EXPECT_EQ(client.ended, 1);
}

TEST_F(AsyncHttpClientTest, NewRequestInsideAnEventEndsTheCurrentOne) {
    stub.SetHandler([&](const HttpStub::Request& request) {
        if (request.Path() == "/first")
            return HttpStub::Reply::Text(QByteArray(5000, '1'), 302);
        return HttpStub::Reply::Text("second");
    });
    client.onHeaders = [&](int status) {
        // The status check keeps the handler from starting another request when the second answer
        // arrives with 200.
        if (status == 302)
            client.Get(QUrl(stub.Url("/second")), File());
    };
    client.Get(QUrl(stub.Url("/first")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(Outline(client.events), QStringList({"headers 302 ", "headers 200 ", "complete 200"}));
    EXPECT_EQ(Read(File()), "second");
    // The replaced request does not count an end of its own; otherwise the wait above would have
    // stopped before the second answer was complete.
    EXPECT_EQ(client.ended, 1);
}

// The connection itself may succeed before the 50 ms run out, so the events are compared through
// Outline(), which leaves "connected" out.
TEST_F(AsyncHttpClientTest, SilentServerTimesOutWithCode102) {
    stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::NeverAnswer(); });
    client.SetTimeout(std::chrono::milliseconds(50));
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(Outline(client.events), QStringList({"error 102"}));
}

TEST_F(AsyncHttpClientTest, RefusedConnectionFailsWithCode102) {
    // Relies on nothing listening on port 9 of the local machine. The full list of events is
    // compared, so "connected" must not appear either.
    client.Get(QUrl("http://127.0.0.1:9/file"), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(client.events, QStringList({"error 102"}));
}

TEST_F(AsyncHttpClientTest, AnswerThatBreaksOffAfterItsHeadersIsCompleteWithWhatArrived) {
    stub.SetHandler([](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text("only ten b");
        // The stub's own length is turned off so that the false one is the sole Content-Length:
        // 100 bytes announced, 10 sent.
        reply.announceLength = false;
        reply.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("100")));
        return reply;
    });
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(Outline(client.events), QStringList({"headers 200 ", "complete 200"}));
    EXPECT_EQ(Read(File()), "only ten b");
}

TEST_F(AsyncHttpClientTest, PostSendsEncodedFieldsAndTheLastValueOfEachHeader) {
    client.SetRequestHeader("User-Agent", "first");
    // Header names are compared without regard to case, so this replaces the first value instead
    // of adding a second header.
    client.SetRequestHeader("user-agent", "second");
    // In a form body "&" parts the fields, "=" parts name from value and "+" stands for a space,
    // so these values come back whole only if they were encoded. The second field does the same
    // for names and letters beyond ASCII.
    client.SetFormData({{"cAction", "a&b=c d+e"}, {"name é", "ü/?"}});
    client.Post(QUrl(stub.Url("/form")), File());
    ASSERT_TRUE(WaitEnded(client));
    ASSERT_EQ(stub.Requests().size(), 1u);
    const HttpStub::Request& request = stub.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("user-agent"), "second");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.FormField("cAction"), "a&b=c d+e");
    EXPECT_EQ(request.FormField("name é"), "ü/?");
}

TEST_F(AsyncHttpClientTest, OnlyWebAddressesAreRequested) {
    client.Get(QUrl("file:///etc/hostname"), File());
    // The scheme is refused inside the call, before an answer file is created.
    EXPECT_EQ(client.events, QStringList({"error 100"}));
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(AsyncHttpClientTest, LinkAtTheAnswerPathIsReplacedAndItsTargetLeftAlone) {
    const QString victim = File("victim.txt");
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    // Writing through this link would overwrite "mine" in the target, so the client has to put a
    // new file in the link's place.
    ASSERT_TRUE(QFile::link(victim, File()));
    stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::Text("answer"); });
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    EXPECT_EQ(Read(victim), "mine");
    EXPECT_FALSE(QFileInfo(File()).isSymLink());
    EXPECT_EQ(Read(File()), "answer");
}

struct LimitCase {
    const char* name;
    // In bytes; 0 means no limit.
    qint64 limit;
    int bodySize;
    qint64 announced; // Content-Length sent; -1 for the body's own length
    // The event expected after the headers.
    const char* end;
    int kept; // bytes in the file at the end; -1: no file
};

// Adds the parameter to the fixture, so the cases share its stub, client and helpers.
class AnswerLimit : public AsyncHttpClientTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(AnswerLimit, EndsALongerAnswerAsItArrivesAndRemovesItsFile) {
    const LimitCase& c = GetParam();
    stub.SetHandler([&](const HttpStub::Request&) {
        HttpStub::Reply reply = HttpStub::Reply::Text(QByteArray(c.bodySize, 'z'));
        reply.pieceSize = 4000;
        if (c.announced >= 0) {
            // As above, the stub's own length gives way to the one of the case.
            reply.announceLength = false;
            reply.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray::number(c.announced)));
        }
        return reply;
    });
    client.SetAnswerLimit(c.limit);
    client.Get(QUrl(stub.Url("/file")), File());
    ASSERT_TRUE(WaitEnded(client));
    // The headers are reported even when the answer then proves too long; error 104 takes the
    // place of the completion.
    EXPECT_EQ(Outline(client.events), QStringList({"headers 200 ", c.end}));
    if (c.kept < 0) {
        EXPECT_FALSE(QFile::exists(File()));
    } else {
        EXPECT_EQ(Read(File()).size(), c.kept);
    }
}

// The limit itself is still allowed: 10000 bytes pass and 10001 end with error 104 and no file. In
// the last case there is no limit, but the announced length ends the answer: 400000 bytes are sent
// and 10000 kept. The names become part of the test names, where letters, digits and underscores
// are allowed.
INSTANTIATE_TEST_SUITE_P(
    Limits, AnswerLimit,
    testing::Values(LimitCase{"Within", 10000, 10000, -1, "complete 200", 10000},
                    LimitCase{"Beyond", 10000, 10001, -1, "error 104", -1},
                    LimitCase{"FarBeyond", 10000, 400000, -1, "error 104", -1},
                    LimitCase{"None", 0, 400000, -1, "complete 200", 400000},
                    LimitCase{"BeyondItsAnnouncedLength", 0, 400000, 10000, "complete 200", 10000}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(AsyncHttpClientTest, EndlessChunkedAnswerIsNotReadFarAheadOfTheClient) {
    // As for the synchronous client: while the test's thread is held, a bounded network layer
    // stops taking the body once the read buffer is full, with a request body or without.
    constexpr qint64 ceiling = 64 * 1024 * 1024;
    for (const bool post : {false, true}) {
        // Server and client are made anew in each round, so the bytes sent and the events of the
        // GET do not count for the POST. The client comes second and is destroyed before its
        // server.
        FloodServer server;
        server.HoldEventLoopOnceFlowing(ceiling);
        RecordingClient flooded;
        // The answer has no end of its own, so this limit of 1 MiB is what finishes the request,
        // with error 104.
        flooded.SetAnswerLimit(1024 * 1024);
        if (post)
            flooded.Post(QUrl(server.Url()), File());
        else
            flooded.Get(QUrl(server.Url()), File());
        ASSERT_TRUE(WaitEnded(flooded)) << post;
        EXPECT_EQ(Outline(flooded.events), QStringList({"headers 200 ", "error 104"})) << post;
        // Shows that data was flowing while the thread was held; without it the upper bound below
        // would also pass for a server that sent nothing.
        EXPECT_GT(server.SentWhileHeld(), 0) << post;
        EXPECT_LT(server.SentWhileHeld(), ceiling) << post;
    }
}

} // namespace
