/*
 * Checks which addresses the platform layer hands to the web browser and what the user is told
 * when a page does not open. A table of cases drives each test: the address goes through the call
 * under test, then its result is compared with what the recorders noted. One recorder serves a
 * whole table, so its notes are emptied before each call.
 */
#include "platform/Desktop.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopTest, OnlyWebAddressesReachTheBrowser) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"http://news.example/page", true},
        {"https://news.example/page?q=1#top", true},
        {"HTTPS://NEWS.EXAMPLE/", true},
        {"ssh://evil.example/x", false},
        {"vantrel-x:payload", false},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.com?attach=/etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://files.example/x", false},
        {"http:no-host", false},
        {"http://", false},
        {"", false},
    };
    DesktopRecorder desktop;
    for (const auto& c : cases) {
        desktop.openedUrls.clear();
        const QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(platform::DesktopServices().OpenUrl(url), c.opens) << c.address;
        EXPECT_EQ(desktop.openedUrls, c.opens ? std::vector<QUrl>{url} : std::vector<QUrl>()) << c.address;
    }
}

TEST(DesktopTest, AnAddressTooLongForTheBrowserIsRefusedWithoutTryingAndEveryFailureIsSaid) {
    const QString prefix = QStringLiteral("http://news.example/?q=");
    // Pads the query to an exact total length: the prefix has 23 characters, so address(100) adds
    // 77. A length below 23 would not be met.
    const auto address = [&](qsizetype length) {
        return QUrl(prefix + QString(length - prefix.size(), u'x'));
    };
    const QString failure = QStringLiteral("The page could not be opened in your web browser.");
    const struct {
        const char* name;
        QUrl url;
        bool browserStarts;
        bool opens;
        // Tells a refusal (0) from a browser that was tried and failed (1); both return false.
        size_t tried;
        // The exact messages expected; a file: address or an empty one is refused with none.
        QStringList said;
    } cases[] = {
        {"at the limit", address(platform::kLongestOpenableAddress), true, true, 1, {}},
        {"past the limit",
         address(platform::kLongestOpenableAddress + 1),
         true,
         false,
         0,
         {failure + "\n\nIts address is longer than the 128 KB that the system lets a program hand to the "
                    "browser."}},
        {"a browser that fails", address(100), false, false, 1, {failure}},
        {"no web address", QUrl("file:///etc/passwd"), true, false, 0, {}},
        {"no address", QUrl(), true, false, 0, {}},
    };
    DesktopRecorder desktop;
    DialogRecorder dialogs;
    for (const auto& c : cases) {
        desktop.openedUrls.clear();
        // Set for each case, or the failing browser would carry over into the cases after it.
        desktop.browserStarts = c.browserStarts;
        dialogs.Clear();
        EXPECT_EQ(platform::OpenUrlOrSay(c.url), c.opens) << c.name;
        EXPECT_EQ(desktop.openedUrls.size(), c.tried) << c.name;
        EXPECT_EQ(dialogs.Texts(), c.said) << c.name;
    }
}

} // namespace
