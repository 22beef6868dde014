// The synchronous POST against a loopback stub.
#include "platform/HttpClient.h"
#include "tests/support/HttpStub.h"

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

TEST(HttpClientTest, ErrorPageStillGivesItsBody) {
    HttpStub stub([](const HttpStub::Request&) { return HttpStub::Reply::Text("gone", 404); });
    platform::HttpClient client;
    EXPECT_EQ(client.Post(QUrl(stub.Url("/")), 5s), "gone");
    EXPECT_EQ(client.LastStatus(), 404);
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
