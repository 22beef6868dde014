// "Copy Names".
#include "engine/frmCopyDomainNamesOptions.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/QtPrinting.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Answers the dialog as a person would: picks the form, ticks the box, presses a button.
struct CopyChoice {
    // 0 copies the keywords, 1 the domain names.
    int option = 0;
    bool externalTool = false;
    // Object name of the button to press; null presses none and closes the dialog by its close
    // box.
    const char* button = "cmdOK";
};

// The responder stays installed and answers each modal dialog until it is replaced. It casts
// without checking, so no dialog but the copy options may open meanwhile. The choice is captured
// by value because callers pass a temporary.
void Answer(const CopyChoice& choice) {
    platform::SetModalResponder([choice](QDialog& dialog) {
        auto& options = static_cast<frmCopyDomainNamesOptions&>(dialog);
        options.optCopyDomainNames(choice.option)->click();
        if (choice.externalTool)
            options.findChild<QCheckBox*>("chkLoadExtTool")->click();
        if (choice.button)
            options.findChild<QPushButton*>(choice.button)->click();
        else
            options.close();
    });
}

} // namespace

class CopyNamesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window.domainListID = 1;
        // A marker that tells a clipboard left alone from one that was overwritten or emptied.
        desktop.clipboard = "kept";
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tDomainNames (DomainListID, cDomainName, cDomainNameWithSpaces, lSelected, "
            "nComStatus, "
            "nOrgStatus, nNetStatus, nMobiStatus) VALUES "
            "(1, 'shoes', 'shoes', 1, 2, 2, NULL, 4), (1, 'cheapshoes', 'cheap shoes', 1, 3, 2, 2, 1), "
            "(1, 'shoess', '', 1, 4, NULL, NULL, NULL), (1, 'boots', 'boots', 0, 2, 2, 2, 2), "
            "(1, 'taken', 'taken', 1, 3, 3, 3, 3), (2, 'other', 'other', 1, 2, 2, 2, 2)"));
    }
    void TearDown() override {
        // Removed so that the answer does not carry over into tests that follow.
        platform::SetModalResponder({});
        EngineFixture::TearDown();
    }

    DesktopRecorder desktop;
};

TEST_F(CopyNamesTest, KeywordsOnly) {
    Answer({0, false});
    engine.CopyDomainNames();
    // In name order, each keyword ending in \r. shoess has no spaced form and gives an empty line.
    // Its only code is 4, so names on the registration list count too. boots is unticked, taken
    // has only 3s, and other is in another list.
    EXPECT_EQ(desktop.clipboard, "cheap shoes\rshoes\r\r");
    EXPECT_EQ(dialogs.Texts(), QStringList{"Selected domain names copied to the clipboard."});
    EXPECT_TRUE(desktop.openedUrls.empty());
}

TEST_F(CopyNamesTest, DomainNamesOnlyInCopyOrder) {
    Answer({1, true});
    engine.CopyDomainNames();
    // Only codes 2 and 4 are copied, so cheapshoes loses .com (3) and .mobi (1). Within a name
    // .net comes before .org, unlike the order of the status columns.
    EXPECT_EQ(desktop.clipboard,
              "cheapshoes.net\rcheapshoes.org\rshoes.com\rshoes.org\rshoes.mobi\rshoess.com\r");
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_EQ(desktop.openedUrls[0].path(), "/o/Targeting/Explorer");
    EXPECT_EQ(desktop.openedUrls[0].query(), "__u=1000000001&__c=1000000002&ideaRequestType=KEYWORD_IDEAS");
    EXPECT_EQ(desktop.openedUrls[0].fragment(), "search.none");
}

TEST_F(CopyNamesTest, CancelOrTheCloseBoxCopiesNothing) {
    // The cast gives both elements the type const char*, which the braced list needs to deduce its
    // own.
    for (const char* button : {"cmdCancel", static_cast<const char*>(nullptr)}) {
        Answer({1, true, button});
        engine.CopyDomainNames();
    }
    EXPECT_EQ(desktop.clipboard, "kept");
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(CopyNamesTest, NothingTickedOrNothingAvailable) {
    // List 3 has no names yet, so the first call leaves the clipboard alone.
    window.domainListID = 3;
    Answer({0, true});
    engine.CopyDomainNames();
    EXPECT_EQ(desktop.clipboard, "kept");
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, nComStatus) "
                                "VALUES (3, 'gone', 1, 3)"));
    engine.CopyDomainNames();
    // A ticked name with nothing available gets past the first check, and the clipboard is emptied
    // before the second message. The external tool stays closed in both calls although its box is
    // ticked.
    EXPECT_EQ(desktop.clipboard, "");
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{
                  "Please make sure that at least one domain is selected before chosing this option.",
                  "Please make sure that at least one domain name with available domains is selected before "
                  "chosing this option"}));
    EXPECT_TRUE(desktop.openedUrls.empty());
}
