/*
 * Checks which file name DownloadFileName() makes from a download address, a product name and a
 * version. A usable last segment of the path is expected in decoded form; otherwise the product's
 * name with the version stands in. The table covers what makes a segment or a version unusable,
 * and a separate test covers the length.
 */
#include "updater/DownloadFileName.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QUrl>

namespace {

// One row: the address and version given, and the name expected. The product is "Vantrel"
// throughout.
struct NameCase {
    const char* address;
    const char* version;
    const char* name;
};

class DownloadName : public testing::TestWithParam<NameCase> {};

TEST_P(DownloadName, IsTheDecodedLastSegmentOrTheProductWithItsVersion) {
    const NameCase& c = GetParam();
    EXPECT_EQ(DownloadFileName(QString::fromUtf8(c.address), "Vantrel", QString::fromUtf8(c.version)),
              QString::fromUtf8(c.name))
        << c.address;
}

// The escaped rows show that the decoded text decides: "..%2F..%2F.bashrc" is one segment as sent
// but decodes to "../../.bashrc", so "Vantrel-9.9" is expected. The version is held to rules too:
// of "\n 2.1 beta/../x" only "2.1" remains, and "../2.1" leaves the bare product name.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DownloadName,
    testing::Values(NameCase{"http://h.example/files/Vantrel-9.9.tar.gz", "9.9", "Vantrel-9.9.tar.gz"},
                    NameCase{"http://h.example/get.php?file=../../x/evil.sh", "9.9", "get.php"},
                    NameCase{"http://h.example/f/Vantrel.deb?a=1#part/two", "9.9", "Vantrel.deb"},
                    NameCase{"http://h.example/f/Vantrel%209.9%C3%A9.zip", "9.9", "Vantrel 9.9\u00e9.zip"},
                    NameCase{"Vantrel-9.9.zip", "9.9", "Vantrel-9.9.zip"},
                    NameCase{"http://h.example/files/", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/..", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/%2E%2E", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/..%2F..%2F.bashrc", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/a%2Fb.zip", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/.profile", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/a..zip", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/a%00b.zip", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/a%0Ab.zip", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/", "\n 2.1 beta/../x", "Vantrel-2.1"},
                    NameCase{"http://h.example/", "../2.1", "Vantrel"},
                    NameCase{"http://h.example/", "", "Vantrel"},
                    NameCase{"http://h.example/files/%E2%80%AEtxt.exe", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/a%E2%80%8Bb.zip", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/%20", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/%20%09%20", "9.9", "Vantrel-9.9"},
                    NameCase{"http://h.example/files/a%20b.zip", "9.9", "a b.zip"}));

// Names are bounded by the 255 bytes a file system takes, counted in UTF-8.
TEST(DownloadNameLength, LongNamesAndLongVersionsStayWithin255Bytes) {
    // 251 letters and the 4 of ".zip" make exactly 255 bytes. One letter more, and the name is
    // replaced as a whole, not shortened.
    const QString fits = QString(251, u'a') + ".zip";
    EXPECT_EQ(DownloadFileName("http://h.example/f/" + fits, "Vantrel", "9.9"), fits);
    EXPECT_EQ(DownloadFileName("http://h.example/f/" + QString(252, u'a') + ".zip", "Vantrel", "9.9"),
              "Vantrel-9.9");
    // Only 128 characters, so a limit counted in characters would let it through.
    const QString wide = QString(128, QChar(0xe9)); // 256 bytes in UTF-8
    EXPECT_EQ(DownloadFileName("http://h.example/f/" + QUrl::toPercentEncoding(wide), "Vantrel", "9.9"),
              "Vantrel-9.9");
    // Unlike a segment, an overlong version is cut: 8 + 402 bytes become 255.
    const QString fallback = DownloadFileName("http://h.example/", "Vantrel", "1." + QString(400, u'2'));
    EXPECT_EQ(fallback.toUtf8().size(), 255);
    EXPECT_TRUE(fallback.startsWith("Vantrel-1.222"));
    // "Vantrel-" and 246 digits take 254 bytes. A cut at 255 would end in the dot, which is
    // expected to go as well.
    EXPECT_EQ(DownloadFileName("http://h.example/", "Vantrel", QString(246, u'3') + ".5"),
              "Vantrel-" + QString(246, u'3'));
}

} // namespace
