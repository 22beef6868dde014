// Branding lines and the branding file.
#include "core/App.h"
#include "core/ServiceAddresses.h"
#include "tests/support/QtPrinting.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

// A new App holds no branding at all: the built-in defaults come in only when a line with an empty
// value is loaded, as the next test shows. The schema version and the service address are set from
// the start.
TEST(BrandingTest, PropertiesStartEmpty) {
    App app;
    EXPECT_EQ(app.cAppBrandName, "");
    EXPECT_EQ(app.cGoDaddyResellerAccount, "");
    EXPECT_EQ(app.cGoDaddyResellerURL, "");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(app.cLinkText[i], "");
        EXPECT_EQ(app.cLinkURL[i], "");
    }
    EXPECT_EQ(app.nLatestDBVersion, 3);
    EXPECT_EQ(app.cBaseURL, ServiceAddresses::AddOnWordService());
}

TEST(BrandingTest, LinesSetTheirPropertyOrTheBuiltInDefault) {
    App app;
    app.LoadConfigParams("BrandName|Shoe Finder");
    EXPECT_EQ(app.cAppBrandName, "Shoe Finder");
    // Keys match in either case, and an empty value after the bar puts the built-in name in place
    // of the one set before.
    app.LoadConfigParams("brandname|");
    EXPECT_EQ(app.cAppBrandName, "Orvanta");

    app.LoadConfigParams("godaddyacct|123456");
    EXPECT_EQ(app.cGoDaddyResellerAccount, "123456");
    app.LoadConfigParams("GODADDYACCT|");
    EXPECT_EQ(app.cGoDaddyResellerAccount, ServiceAddresses::ResellerAccount());
    app.LoadConfigParams("godaddyurl|");
    // For the built-in reseller address only its two ends are checked, so the host name between
    // them can change without touching this test.
    EXPECT_TRUE(app.cGoDaddyResellerURL.startsWith("http://www."));
    EXPECT_TRUE(app.cGoDaddyResellerURL.endsWith("/"));

    // Labels and links count from 1 in the file and from 0 in the arrays, so label3 lands in index
    // 2 and LINK8 in index 7, the last one.
    app.LoadConfigParams("label3|Webinars");
    EXPECT_EQ(app.cLinkText[2], "Webinars");
    // Labels have no built-in default: an empty value clears the text.
    app.LoadConfigParams("label3|");
    EXPECT_EQ(app.cLinkText[2], "");
    // The value ends at the second bar; what follows it is dropped.
    app.LoadConfigParams("link1|http://a.example/x|ignored");
    EXPECT_EQ(app.cLinkURL[0], "http://a.example/x");
    // Blanks around a value are kept.
    app.LoadConfigParams("LINK8| spaced ");
    EXPECT_EQ(app.cLinkURL[7], " spaced ");
}

TEST(BrandingTest, UnknownOrMalformedKeysChangeNothing) {
    App app;
    app.LoadConfigParams("brandname|Kept");
    // Keys are not trimmed, label9 is past the eight slots, and a key without a bar is no request
    // for the default, unlike "brandname|".
    for (const char* line :
         {" brandname|Other", "brandname |Other", "label9|Other", "brandname", "|Other", ""})
        app.LoadConfigParams(line);
    EXPECT_EQ(app.cAppBrandName, "Kept");
    EXPECT_EQ(app.cLinkText[0], "");
}

TEST(BrandingTest, BrandingFileAppliesOneLinePerTextLine) {
    const QString path = QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).filePath("Vantrel.branding");
    {
        // The block closes the file, which puts the bytes on disk before App reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The mixed line ends and the blank line are deliberate: the carriage return must not stay
        // in the name, and the blank line must not stop the reading.
        file.write("brandname|Acme\r\nlabel1|Acme news\n\nlink1|http://acme.example/news\n");
    }
    App app;
    app.LoadBrandingFile();
    // Must go before the next test: the FIFO test below needs this name free, as mkfifo fails on a
    // name that exists.
    QFile::remove(path);
    EXPECT_EQ(app.cAppBrandName, "Acme");
    EXPECT_EQ(app.cLinkText[0], "Acme news");
    EXPECT_EQ(app.cLinkURL[0], "http://acme.example/news");
}

TEST(BrandingTest, OverLongValuesAreIgnored) {
    const QString longName = QString(256, u'n');
    // The prefix has 17 characters, so 17 + 2031 gives exactly 2048, the longest address taken.
    // Names, accounts and labels end at 256.
    const QString longAddress = "http://a.example/" + QString(2048 - 17, u'p');
    const struct {
        QString key, value;
        bool applied;
    } cases[] = {
        {"brandname", longName, true},
        {"brandname", longName + "n", false},
        {"godaddyacct", longName, true},
        {"godaddyacct", longName + "1", false},
        {"label4", longName, true},
        {"label4", longName + "n", false},
        {"godaddyurl", longAddress, true},
        {"godaddyurl", longAddress + "p", false},
        {"link6", longAddress, true},
        {"link6", longAddress + "p", false},
        {"brandname", QString(20'000'000, u'x'), false},
    };
    for (const auto& c : cases) {
        App app;
        app.LoadConfigParams(c.key + "|" + c.value);
        const QString properties[] = {app.cAppBrandName, app.cGoDaddyResellerAccount, app.cLinkText[3],
                                      app.cGoDaddyResellerURL, app.cLinkURL[5]};
        // All five properties start empty, so the tested value is found once if it was taken and
        // not at all if it was refused.
        EXPECT_EQ(std::count(std::begin(properties), std::end(properties), c.value), c.applied ? 1 : 0)
            << c.key.toStdString() << " " << c.value.size();
        for (const QString& property : properties)
            EXPECT_LE(property.size(), 2048) << c.key.toStdString();
    }
}

TEST(BrandingTest, BrandingFileIsReadUpToItsLimit) {
    const QString path = QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).filePath("Vantrel.branding");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The long second line runs past the part that is read. The label before it still applies,
        // and the brand name that was cut off does not.
        file.write("label1|Acme news\nbrandname|" + QByteArray(20'000'000, 'x') +
                   "\nlink1|http://acme.example/\n");
    }
    App app;
    app.LoadBrandingFile();
    QFile::remove(path);
    EXPECT_EQ(app.cLinkText[0], "Acme news");
    EXPECT_EQ(app.cAppBrandName.size(), 0);
    // What lies beyond the part that is read is not applied.
    EXPECT_EQ(app.cLinkURL[0], "");
}

// A FIFO in the branding file's place is not read: reading it would wait for a writer for ever.
TEST(BrandingTest, ABrandingFileThatIsNoRegularFileIsNotRead) {
    const QString path = QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).filePath("Vantrel.branding");
    // Nobody opens the other end, so a start that tried to read here would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    App app;
    app.LoadBrandingFile();
    // Removing only unlinks the name and does not open the FIFO.
    QFile::remove(path);
    EXPECT_EQ(app.cAppBrandName, "");
}
