/*
 * Checks which addresses the desktop service passes on to be opened: http and https ones that name
 * a host, in either letter case, and none of the table's other schemes, host-less forms or the
 * empty address.
 */
#include "platform/Desktop.h"
#include "tests/support/DesktopRecorder.h"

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
        // One recorder serves the whole table, so it is emptied for each row; an address opened
        // earlier would otherwise break the exact comparison below.
        desktop.openedUrls.clear();
        const QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(platform::DesktopServices().OpenUrl(url), c.opens) << c.address;
        EXPECT_EQ(desktop.openedUrls, c.opens ? std::vector<QUrl>{url} : std::vector<QUrl>()) << c.address;
    }
}

} // namespace
