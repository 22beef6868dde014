// The registration list's additions and the hand-over to the registrar.
#include "core/ServiceAddresses.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/QtPrinting.h"

// Follows names into tRegisterDomains, one at a time or from a list's status columns, and the
// ticked ones out again through the clipboard and the browser. The desktop recorder takes the
// place of both, so the tests can read the copied text and the opened addresses, or make the
// browser fail. SetUp makes list 1 current, which decides whose available names are moved.
class DomainRegistrationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        window.domainListID = 1;
    }
    // Gives name and tick in the order of adding, such as "shoes.com:1".
    QStringList Registered() {
        return Column("SELECT cDomainName || ':' || lSelected FROM tRegisterDomains ORDER BY ID");
    }

    DesktopRecorder desktop;
};

TEST_F(DomainRegistrationTest, NamesAreAddedOnceInLowerCaseAndRemovedInAnyCase) {
    engine.CheckSelectedAddToRegister("shoes.COM");
    engine.CheckSelectedAddToRegister("Shoes.com");
    engine.CheckSelectedAddToRegister("boots.net");
    EXPECT_EQ(Registered(), (QStringList{"shoes.com:1", "boots.net:1"}));
    // Each underscore in LIKE matches exactly one character, so this counts the rows whose time
    // has the full date and time shape; an empty one would not match.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tRegisterDomains WHERE tAdded LIKE '____-__-__ __:__:__'"),
              QStringList{"2"});
    engine.CheckSelectedRemoveFromRegister("SHOES.com");
    EXPECT_EQ(Registered(), QStringList{"boots.net:1"});
}

TEST_F(DomainRegistrationTest, AvailableDomainsOfTheCurrentListMoveToTheList) {
    // Code 2 is the one that gets moved, and it becomes 4 so that the name isn't taken again.
    // Shoes goes from 2,3 to 4,3 and boots from 2,2 to 4,4; hats belongs to list 2 and keeps its
    // codes, and caps has no 2.
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tDomainNames (ID, DomainListID, cDomainName, nComStatus, nOrgStatus) VALUES "
        "(1, 1, 'shoes', 2, 3), (2, 1, 'boots', 2, 2), (3, 2, 'hats', 2, 2), (4, 1, 'caps', 4, 1)"));
    engine.AddAllAvailable1DomainName("nComStatus", ".com");
    engine.AddAllAvailable1DomainName("nOrgStatus", ".org");
    // An unknown column name must change nothing: the results below are those of the first two
    // calls alone.
    engine.AddAllAvailable1DomainName("nComStatus; DROP TABLE tDomainNames", ".com");
    QStringList registered = Registered();
    // Sorted here so that the test doesn't depend on the order in which one call adds its names.
    registered.sort();
    EXPECT_EQ(registered, (QStringList{"boots.com:1", "boots.org:1", "shoes.com:1"}));
    EXPECT_EQ(Column("SELECT cDomainName || nComStatus || nOrgStatus FROM tDomainNames ORDER BY ID"),
              (QStringList{"shoes43", "boots44", "hats22", "caps41"}));
}

TEST_F(DomainRegistrationTest, RegisterOpensTheBulkSearchPageWithTheTickedNames) {
    app->cGoDaddyResellerAccount = "123456";
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName, lSelected) VALUES "
                                "('shoes.com', 1), ('boots.net', 0), ('a-b.org', 1), ('cheap-shoes.us', 1)"));
    engine.RegDomainsOnWeb();
    // The ticked names come in alphabetical order, not in the order of their rows. The address
    // separates them with an encoded line feed, the clipboard with a carriage return.
    const QString address =
        ServiceAddresses::RegistrarSite() +
        "/domains/searchbulk.aspx?prog_id=123456&domainToCheck=a-b.org%0acheap-shoes.us%0ashoes.com&isc=";
    EXPECT_EQ(DomainNameEngine::RegistrarAddress({"a-b.org", "cheap-shoes.us", "shoes.com"}), address);
    // The browser gets the same address; URLs write percent-encodings with capital hex digits.
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_EQ(desktop.openedUrls[0].toString(QUrl::FullyEncoded), QString(address).replace("%0a", "%0A"));
    EXPECT_EQ(desktop.clipboard, "a-b.org\rcheap-shoes.us\rshoes.com");
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(DomainRegistrationTest, ResellerAccountIsEncodedAndMayBeEmpty) {
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName, lSelected) VALUES ('shoes.com', 1)"));
    // Unencoded, the "&" would start a new parameter and the "#" would cut off the rest of the
    // query, names included.
    const struct {
        QString account, query;
    } cases[] = {{"", "prog_id=&domainToCheck=shoes.com&isc="},
                 {"12&x=1 #", "prog_id=12%26x%3D1%20%23&domainToCheck=shoes.com&isc="}};
    for (const auto& c : cases) {
        app->cGoDaddyResellerAccount = c.account;
        // The recorder collects addresses over all calls, so it is emptied for each case.
        desktop.openedUrls.clear();
        engine.RegDomainsOnWeb();
        ASSERT_EQ(desktop.openedUrls.size(), 1u);
        EXPECT_EQ(desktop.openedUrls[0].query(QUrl::FullyEncoded), c.query);
        EXPECT_EQ(desktop.clipboard, "shoes.com");
    }
}

TEST_F(DomainRegistrationTest, AHandOverWhoseBrowserCannotBeOpenedSaysThatTheNamesAreOnTheClipboard) {
    const QString failure = "The names are on the clipboard, but the registrar's page could not be opened "
                            "in your web browser.";
    const QString tooLong =
        "\n\nIts address is longer than the 128 KB that the system lets a program hand to the browser.";
    // 9000 names of 15 bytes make 135,000 bytes, more than 128 KB (131,072), so the browser isn't
    // even tried although it would start. Three names fit, and there the one attempt fails.
    const struct {
        const char* name;
        int names; // "name0000.com" and so on, 15 bytes of address each with its separator
        bool browserStarts;
        size_t tried;
        QString message;
    } cases[] = {
        {"an address past the system's limit", 9000, true, 0, failure + tooLong},
        {"a browser that fails", 3, false, 1, failure},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        // One transaction for all the inserts spares a commit for each of the 9000 rows.
        app->oDB->BeginTransaction();
        QStringList names;
        for (int i = 0; i < c.names; ++i) {
            // Padding to four digits makes alphabetical order equal to the order of insertion, so
            // the joined names can be compared with the clipboard directly.
            names << QStringLiteral("name%1.com").arg(i, 4, 10, QLatin1Char('0'));
            app->oDB->Execute("INSERT INTO tRegisterDomains (cDomainName, lSelected) VALUES (?, 1)",
                              {names.last()});
        }
        app->oDB->Commit();
        desktop.openedUrls.clear();
        desktop.browserStarts = c.browserStarts;
        dialogs.Clear();
        engine.RegDomainsOnWeb();
        EXPECT_EQ(desktop.openedUrls.size(), c.tried) << c.name;
        // The message promises the names on the clipboard, so they must be there in both cases,
        // also when no browser was tried.
        EXPECT_EQ(desktop.clipboard, names.join(u'\r')) << c.name;
        EXPECT_EQ(dialogs.Texts(), QStringList{c.message}) << c.name;
    }
}

TEST_F(DomainRegistrationTest, RegisterWithoutTickedNamesOnlyAsks) {
    // A row exists but isn't ticked. The earlier clipboard text must survive, since there is
    // nothing to hand over.
    desktop.clipboard = "kept";
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName, lSelected) VALUES ('shoes.com', 0)"));
    engine.RegDomainsOnWeb();
    EXPECT_EQ(
        dialogs.Texts(),
        QStringList{"Please make sure that at least one domain is selected before chosing this option."});
    EXPECT_TRUE(desktop.openedUrls.empty());
    EXPECT_EQ(desktop.clipboard, "kept");
}
