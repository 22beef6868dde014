/*
 * Checks that a version check begun over https follows a redirect to https and refuses one to
 * plain http. The request passes through a TlsFront to the fixture's stub, whose handler redirects
 * the service's path and answers other paths with a version. Both targets lead to the same stub,
 * so its list of requests shows whether the redirect was followed.
 */
#include "platform/NetworkAccess.h"
#include "tests/support/QtPrinting.h"
#include "tests/updater/TlsFront.h"
#include "tests/updater/UpdaterFixture.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSslSocket>

namespace {

struct RedirectCase {
    const char* name;
    bool toHttps; // the Location of the service's redirect: https through the front, or plain http
    bool followed;
};

// The update service reached over https through a front; its first answer redirects.
class SecureRedirect : public UpdaterFixture, public testing::WithParamInterface<RedirectCase> {
protected:
    // The base comes first: it points the service variable at the plain stub, and the front's
    // address must replace that. The redirect count is shared by all checks, so it starts from
    // zero here.
    void SetUp() override {
        UpdaterFixture::SetUp();
        front = std::make_unique<TlsFront>(QUrl(stub.Url()).port());
        qputenv("VANTREL_UPDATE_SERVICE", front->Url(ServicePath()).toUtf8());
        VersionCheck::ResetRedirectCount();
    }
    // The base waits for the checkers to end, so the front must outlast its TearDown().
    void TearDown() override {
        VersionCheck::ResetRedirectCount();
        UpdaterFixture::TearDown();
        // Kept-alive secure connections end while the application still runs.
        platform::SharedNetworkAccess().clearConnectionCache();
        front.reset();
    }
    std::unique_ptr<TlsFront> front;
};

// Runs one check against a redirecting service and compares requests, dialogs and window with the
// case.
TEST_P(SecureRedirect, OnlyAnHttpsTargetIsFollowed) {
    ASSERT_TRUE(QSslSocket::supportsSsl());
    ASSERT_TRUE(front->IsListening());
    const QString target = GetParam().toHttps ? front->Url("/moved") : stub.Url("/moved");
    stub.SetHandler([&](const HttpStub::Request& request) {
        if (request.Path() == ServicePath())
            return HttpStub::Reply::Redirect(target.toUtf8());
        return HttpStub::Reply::Text(Answer("0.1"));
    });
    // The pointer turns null when the check is deleted, which marks its end.
    QPointer<VersionCheck> check = VersionCheck::Start(false, std::chrono::seconds(5));
    ASSERT_TRUE(WaitUntil([&] { return check.isNull(); }));

    // A refused redirect is counted too.
    EXPECT_EQ(VersionCheck::RedirectCount(), 1);
    if (GetParam().followed) {
        // The first request is the service's own, the second the redirect's target. Version 0.1 is
        // no newer than the program's, hence the dialog.
        ASSERT_EQ(stub.Requests().size(), 2u);
        EXPECT_EQ(stub.Requests()[1].Path(), "/moved");
        EXPECT_EQ(Dialogs(), QStringList({"You Have The Latest Version."}));
        return;
    }
    EXPECT_EQ(stub.Requests().size(), 1u) << "nothing is asked for in the clear";
    EXPECT_EQ(Window().Status().text(), "Server Error. Please Try Again Later.");
    EXPECT_EQ(Log(), QStringList({"Connecting to Server", "     Server reports 301 or 302: Moved.",
                                  "          Refused a redirect from https to http. Fail."}));
    // After the refusal the user can try again.
    EXPECT_EQ(Window().startTry().text(), "Retry");
    EXPECT_TRUE(Window().startTry().isEnabled());
    EXPECT_EQ(Window().stopDone().text(), "Close");
    EXPECT_TRUE(Dialogs().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, SecureRedirect,
                         testing::Values(RedirectCase{"HttpsToHttpIsRefused", false, false},
                                         RedirectCase{"HttpsToHttpsIsFollowed", true, true}),
                         [](const testing::TestParamInfo<RedirectCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
