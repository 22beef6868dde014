// The window's saved bounds and option check boxes.
#include "mainwindow/frmMain.h"
#include "tests/mainwindow/WindowFixture.h"

#include "engine/TopLevelDomains.h"

#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QMenuBar>
#include <QTest>

namespace {

// The option boxes beside the domains' boxes.
const char* const kGeneratorBoxes[] = {"chkMisSPMissing",   "chkMisSPDouble", "chkMisSPReverse",
                                       "chkMisSPKeyboard",  "chkHyphens",     "chkGenAddOns",
                                       "chkGenMisspellings"};

} // namespace

class SavedSettingsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName) VALUES ('no first-run question')"));
    }
    QCheckBox* Box(const char* name) { return Window().findChild<QCheckBox*>(name); }
    QRect Bounds() {
        const QRect g = Window().geometry();
        return {g.left(), g.top(), g.width(), g.height() - Window().menuBar()->sizeHint().height()};
    }
    QStringList Ticked() {
        QList<QCheckBox*> boxes;
        for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain)
            boxes << Window().DomainBox(domain);
        for (const char* name : kGeneratorBoxes)
            boxes << Box(name);
        QStringList ticked;
        for (QCheckBox* box : boxes)
            if (box->isChecked())
                ticked << box->objectName();
        return ticked;
    }
};

TEST_F(SavedSettingsTest, FirstOpenUsesAndStoresTheDefaults) {
    EXPECT_EQ(Bounds(), QRect(100, 100, 837, 600));
    EXPECT_EQ(Ticked(), (QStringList{"chkDomainCom", "chkDomainOrg", "chkDomainNet", "chkGenAddOns"}));
    // Bounds() has opened the window by now, which stores the defaults. The rows come back by PK,
    // not in the order of the IN list.
    EXPECT_EQ(Column("SELECT cValue FROM tSettings WHERE cName IN ('CHK DOMAIN COM', 'CHK REVERSED LETTERS', "
                     "'ADD WITH HYPHENS', 'FRMMAIN.WIDTH', 'FRMMAIN.HEIGHT') ORDER BY PK"),
              (QStringList{"837", "600", "TRUE", "FALSE", "FALSE"}));
}

TEST_F(SavedSettingsTest, StoredBoundsAreAppliedWithTheirMinimums) {
    // The columns are top then left, while QRect takes left first. The least values are 10 for top
    // and left, 400 for width and 200 for height, and text that is no number ends at them as well.
    // A large value is not cut back: left 5000 stays.
    const struct {
        const char *top, *left, *width, *height;
        QRect bounds;
    } cases[] = {
        {"120", "240", "900", "700", {240, 120, 900, 700}},
        {"0", "-50", "64", "64", {10, 10, 400, 200}},
        {"abc", "", "wide", "tall", {10, 10, 400, 200}},
        {"30", "5000", "1000", "300", {5000, 30, 1000, 300}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SaveSetting("frmMain.Top", c.top));
        ASSERT_TRUE(app->SaveSetting("frmMain.Left", c.left));
        ASSERT_TRUE(app->SaveSetting("frmMain.Width", c.width));
        ASSERT_TRUE(app->SaveSetting("frmMain.Height", c.height));
        EXPECT_EQ(Bounds(), c.bounds) << c.top << " " << c.left << " " << c.width << " " << c.height;
        frmMain::destroyInstance();
    }
}

TEST_F(SavedSettingsTest, BoxesAreTickedOnlyByTrueInAnyLetterCase) {
    const struct {
        const char* value;
        bool ticked;
    } cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"False", false}, {"1", false}, {"", false}};
    for (const auto& c : cases) {
        // All four boxes are unticked by default, so a tick can only come from the stored value.
        for (const char* key :
             {"Chk Domain INFO", "Chk Reversed Letters", "Add with hyphens", "Chk Misspellings"})
            ASSERT_TRUE(app->SaveSetting(key, c.value));
        EXPECT_EQ(Box("chkDomainInfo")->isChecked(), c.ticked) << c.value;
        EXPECT_EQ(Box("chkMisSPReverse")->isChecked(), c.ticked) << c.value;
        EXPECT_EQ(Box("chkHyphens")->isChecked(), c.ticked) << c.value;
        EXPECT_EQ(Box("chkGenMisspellings")->isChecked(), c.ticked) << c.value;
        frmMain::destroyInstance();
    }
}

TEST_F(SavedSettingsTest, EveryToggleIsStoredAtOnce) {
    Box("chkDomainInfo")->click();
    // The setting is read straight after the click, with the window still open; the fallback "?"
    // would show that nothing was stored.
    EXPECT_EQ(app->GetSetting("Chk Domain INFO", "?"), "True");
    // This box starts ticked, so its click stores False.
    Box("chkDomainCom")->click();
    EXPECT_EQ(app->GetSetting("Chk Domain COM", "?"), "False");
    Box("chkMisSPKeyboard")->click();
    EXPECT_EQ(app->GetSetting("Chk Keyboard Adjacent Letters", "?"), "True");
    frmMain::destroyInstance();
    EXPECT_TRUE(Box("chkDomainInfo")->isChecked());
    EXPECT_FALSE(Box("chkDomainCom")->isChecked());
    EXPECT_TRUE(Box("chkMisSPKeyboard")->isChecked());
}

// Each top-level domain has its own box, named for it, whose state is kept under its own key
// and is what the engine reads as the domain ticked.
TEST_F(SavedSettingsTest, EachDomainHasItsBoxAndItsSetting) {
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain) {
        const TopLevelDomain& tld = kTopLevelDomains[static_cast<std::size_t>(domain)];
        QCheckBox* box = Window().DomainBox(domain);
        ASSERT_NE(box, nullptr) << tld.suffix;
        EXPECT_EQ(box->objectName().toLower(), "chkdomain" + QLatin1String(tld.suffix + 1)) << tld.suffix;
        const QString key = "Chk Domain " + QLatin1String(tld.replyKey);
        for (int click = 0; click < 2; ++click) {
            box->click();
            const bool ticked = box->isChecked();
            EXPECT_EQ(Window().IsDomainTicked(domain), ticked) << tld.suffix;
            EXPECT_EQ(app->GetSetting(key, "?"), ticked ? "True" : "False") << tld.suffix;
        }
    }
    EXPECT_EQ(Window().DomainBox(static_cast<int>(kTopLevelDomains.size())), nullptr);
}

TEST_F(SavedSettingsTest, CloseStoresTheBoundsUntilAStoreFails) {
    Window().setGeometry(QRect(QPoint(150, 160), QSize(700, 500 + Window().menuBar()->sizeHint().height())));
    Window().close();
    EXPECT_EQ(Column("SELECT cValue FROM tSettings WHERE cName LIKE 'FRMMAIN.%' ORDER BY PK"),
              (QStringList{"160", "150", "700", "500"}));

    // The rows exist already, so closing updates them and the trigger can refuse the one for left.
    ASSERT_TRUE(
        app->SPTExecute("CREATE TRIGGER refuse BEFORE UPDATE ON tSettings WHEN NEW.cName = 'FRMMAIN.LEFT' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    frmMain::destroyInstance();
    Window().setGeometry(QRect(QPoint(20, 30), QSize(800, 600 + Window().menuBar()->sizeHint().height())));
    Window().close();
    // The bounds are stored in the order top, left, width, height, and storing stops at the first
    // failure: top becomes 30, left keeps 150, and 700 and 500 stay although 800 and 600 were set.
    EXPECT_EQ(Column("SELECT cValue FROM tSettings WHERE cName LIKE 'FRMMAIN.%' ORDER BY PK"),
              (QStringList{"30", "150", "700", "500"}));
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(SavedSettingsTest, DailyUpdateCheckStartsOncePerDay) {
    HttpStub updates([](const HttpStub::Request&) {
        return HttpStub::Reply::Text("<cCurrentVersion>0.1</cCurrentVersion>");
    });
    const QByteArray previous = qgetenv("VANTREL_UPDATE_SERVICE");
    // This has to be set before Window(), which starts the check.
    qputenv("VANTREL_UPDATE_SERVICE", updates.Url("/updates/updatesmain.php").toUtf8());
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);

    Window();
    // The day is already stored when Window() returns, before the test waits for the check to end.
    EXPECT_EQ(app->GetSetting("Last Version Check", "?"), today);
    // Once no check is alive, the request count and the absence of a version window can be judged.
    QTRY_COMPARE_WITH_TIMEOUT(VersionCheck::LiveCount(), 0, 5000);
    EXPECT_EQ(updates.Requests().size(), 1u);
    EXPECT_FALSE(VersionWindow::instance().isVisible());
    frmMain::destroyInstance();
    Window(); // the same day: no second check
    QCoreApplication::processEvents();
    EXPECT_EQ(updates.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Requests().empty());
    qputenv("VANTREL_UPDATE_SERVICE", previous);
}
