// Asking the availability service and storing its answers.
#include "tests/engine/EngineFixture.h"
#include "tests/support/AvailabilityService.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"

#include <QTimer>

using namespace std::chrono_literals;

// Lets the engine ask an HTTP stub in place of the availability service, then checks the requests
// it sent and the status codes it stored in tDomainNames. The window supplies the service address,
// the ticked domains and the list to check; the engine appends the domains to the address and
// writes the parsed reply to the row with the given ID. In the codes, 2 is available, 3 is taken,
// 4 is on the registration list and 5 is waiting for an answer. AvailabilityRunTest adds more
// names for checks of a whole list and for double clicks in the grid.
class AvailabilityTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Ends in "list=", because the engine appends the comma-separated domains directly to it.
        window.availabilityAddress = stub.Url("/cknames.php?list=");
        engine.SetAvailabilityTimeout(2s);
        // No status code is set, so the row starts as "--------".
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected) "
                                    "VALUES (7, 1, 'shoes', 1)"));
    }
    void Reply(const QByteArray& body) {
        // The body is captured by value, since the handler runs on later requests, after the
        // argument may be gone.
        stub.SetHandler([body](const HttpStub::Request&) { return HttpStub::Reply::Text(body); });
    }
    // The row's status codes in the order of kTopLevelDomains, "-" for an empty one.
    QString Statuses(int id = 7) {
        QStringList codes;
        // Joins the eight columns into one string, such as "23------" for .com available and .org
        // taken. Without IFNULL a single NULL column would make the whole concatenation NULL.
        for (const TopLevelDomain& domain : kTopLevelDomains)
            codes << QStringLiteral("IFNULL(%1, '-')").arg(QLatin1String(domain.statusColumn));
        return Column("SELECT " + codes.join(" || ") + " FROM tDomainNames WHERE ID = ?", {id}).value(0);
    }
    // Sets every status code of every name to the value.
    void SetStatuses(const QString& value) {
        QStringList assignments;
        for (const TopLevelDomain& domain : kTopLevelDomains)
            assignments << QStringLiteral("%1 = %2").arg(QLatin1String(domain.statusColumn), value);
        // The value is spliced in as SQL text, so "NULL" empties the columns and "0" stores a
        // number.
        ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET " + assignments.join(", ")));
    }

    HttpStub stub;
};

TEST_F(AvailabilityTest, RequestAsksForTheTickedDomainsInOrder) {
    PerDomain<bool> every;
    every.fill(true);
    QStringList everyItem;
    for (const TopLevelDomain& domain : kTopLevelDomains)
        everyItem << "shoes" + QLatin1String(domain.suffix);
    const struct {
        PerDomain<bool> ticked;
        QString list;
    } cases[] = {
        {{true, true, true, false, false, false, false, false}, "shoes.com,shoes.org,shoes.net"},
        {{false, false, false, true, true, true, true, true},
         "shoes.info,shoes.me,shoes.biz,shoes.us,shoes.mobi"},
        {{false, true, false, false, false, false, false, true}, "shoes.org,shoes.mobi"},
        {every, everyItem.join(',')},
    };
    // One reply serves all cases. The call succeeds even where .com is not ticked, as in the third
    // case, so the reply is not matched against the ticked domains.
    Reply("shoes.com=T");
    for (const auto& c : cases) {
        window.domains = c.ticked;
        const size_t before = stub.Requests().size();
        EXPECT_TRUE(engine.CheckSelectedDomains1Name("shoes", 7));
        ASSERT_EQ(stub.Requests().size(), before + 1);
        const auto& request = stub.Requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/cknames.php?list=" + c.list.toUtf8());
        // The domains travel in the address alone, although the method is POST.
        EXPECT_EQ(request.body, "");
    }
    // Each check makes one client of its own, four for the four cases.
    EXPECT_EQ(window.httpClientsMade, static_cast<int>(std::size(cases)));
}

// With nothing to ask, the call returns false without a request and without a message.
TEST_F(AvailabilityTest, NoTickedDomainSendsNothing) {
    window.domains = {};
    EXPECT_FALSE(engine.CheckSelectedDomains1Name("shoes", 7));
    EXPECT_TRUE(stub.Requests().empty());
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(AvailabilityTest, ReplyItemsSetTheirStatusCodes) {
    const struct {
        QByteArray reply;
        QString statuses;
        bool stored;
    } cases[] = {
        // Only the domains the reply names are written; how items are read is AvailabilityReplyTest's.
        {"shoes.com=T,shoes.org=F,shoes.net=t", "232-----", true},
        {"other.BIZ=T,shoes.mobi=F\n", "-----2-3", true},
        {"my.shoes.com=T", "--------", false},
        {"", "--------", false},
    };
    // The ID alone picks the row: "other.BIZ=T" sets the sixth code of the row named shoes. The
    // call returns true only where an item named a known domain and something was stored.
    for (const auto& c : cases) {
        // Emptied for each case, so that a code stored by the one before cannot show up in this
        // one.
        SetStatuses("NULL");
        EXPECT_EQ(engine.CheckAListOfDomainsParse(QString::fromUtf8(c.reply), 7), c.stored)
            << c.reply.constData();
        EXPECT_EQ(Statuses(), c.statuses) << c.reply.constData();
    }
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(AvailabilityTest, BatchCheckStoresTheAnswerOverCode4AndTheRegistrationListKeepsTheName) {
    // Code 4 does not shield a domain from a batch check: .com turns to 3 and .org to 2. The rows
    // in tRegisterDomains stay, even for shoes.com, which is now taken.
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nComStatus = 4, nOrgStatus = 4"));
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES ('shoes.com'), ('shoes.org')"));
    Reply("shoes.com=F,shoes.org=T,shoes.net=F");
    window.domainListID = 1;
    engine.CheckSelectedDomains();
    EXPECT_EQ(Statuses(), "323-----");
    EXPECT_EQ(Column("SELECT cDomainName FROM tRegisterDomains ORDER BY ID"),
              (QStringList{"shoes.com", "shoes.org"}));
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(AvailabilityTest, ClientOfARequestLivesUntilItsAnswerIsIn) {
    // While the first request waits for its answer, a second one replaces the window's client.
    bool nested = false;
    stub.SetHandler([&](const HttpStub::Request& request) {
        if (request.Query("list") == "shoes.com") {
            // Runs from the event loop while the first call still waits, so the second request
            // starts and finishes inside the first.
            QTimer::singleShot(0, [&] { nested = engine.CheckAListOfDomainNames(7, "shoes.org"); });
            HttpStub::Reply reply = HttpStub::Reply::Text("shoes.com=T");
            // Long enough for the second request to complete, yet well within the two-second
            // timeout.
            reply.delayMs = 300;
            return reply;
        }
        return HttpStub::Reply::Text("shoes.org=F");
    });
    EXPECT_TRUE(engine.CheckAListOfDomainNames(7, "shoes.com"));
    EXPECT_TRUE(nested);
    // The 2 comes from the outer answer and the 3 from the nested one, so neither request
    // disturbed the other.
    EXPECT_EQ(Statuses(), "23------");
    EXPECT_EQ(window.httpClientsMade, 2);
}

TEST_F(AvailabilityTest, ServiceThatFailsIsReportedAndChangesNothing) {
    // A code that differs from what "shoes.com=T" would store (2), so a failed reply that was
    // parsed anyway would show.
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nComStatus = 3"));
    // Keeps the wait for the reply that never comes short.
    engine.SetAvailabilityTimeout(300ms);
    // An error status and an answer over the limit fail even when their text would parse.
    const HttpStub::Reply failures[] = {HttpStub::Reply::CloseAtOnce(), HttpStub::Reply::NeverAnswer(),
                                        HttpStub::Reply::Text(""), HttpStub::Reply::Text("shoes.com=T", 500),
                                        HttpStub::Reply::Text(QByteArray(70 * 1024, ' ') + "shoes.com=T")};
    for (const auto& failure : failures) {
        stub.SetHandler([failure](const HttpStub::Request&) { return failure; });
        EXPECT_FALSE(engine.CheckAListOfDomainNames(7, "shoes.com"));
    }
    // An address the stub does not serve adds a sixth failure to the five above, hence six
    // messages.
    window.availabilityAddress = "http://127.0.0.1:9/cknames.php?list=";
    EXPECT_FALSE(engine.CheckAListOfDomainNames(7, "shoes.com"));
    EXPECT_EQ(dialogs.Texts(), QStringList(6, "Problem in CheckSelectedDomains1Name"));
    EXPECT_EQ(Statuses(), "3-------");
}

TEST_F(AvailabilityTest, ErrorPageIsReportedAsAFailedRequest) {
    stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::Text("<html>busy</html>", 503); });
    EXPECT_FALSE(engine.CheckAListOfDomainNames(7, "shoes.COM"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"Problem in CheckSelectedDomains1Name"});
    // The domain is sent exactly as the caller wrote it, with its capitals.
    EXPECT_EQ(stub.Requests().back().target, "/cknames.php?list=shoes.COM");
}

// List 1 holds the ticked names shoes, boots and hats and the unticked caps; 'other' is ticked but
// belongs to list 2. The IDs do not follow the alphabet, so asking in name order differs from
// asking in ID order.
class AvailabilityRunTest : public AvailabilityTest {
protected:
    void SetUp() override {
        AvailabilityTest::SetUp();
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected) VALUES "
            "(8, 1, 'boots', 1), (9, 1, 'hats', 1), (10, 1, 'caps', 0), (11, 2, 'other', 1)"));
        window.domainListID = 1;
        // Every name asked about is available in .com and taken elsewhere; the answer ends in a
        // line break.
        stub.SetHandler([](const HttpStub::Request& request) {
            // Built from the request's own target, so each name gets an answer about itself.
            return HttpStub::Reply::Text(
                AvailabilityService::Answer(request.target, AvailabilityService::DotComFree) + "\r\n");
        });
    }
    // A batch check adds this offer to the message that a single request shows.
    const QString stopOffer = QStringLiteral("Problem in CheckSelectedDomains1Name\n\nStop checking the "
                                             "remaining names? They keep their status codes as they are.");
    QStringList AskedFor() {
        QStringList asked;
        for (const auto& request : stub.Requests())
            asked << request.Query("list");
        return asked;
    }
};

TEST_F(AvailabilityRunTest, EveryTickedNameIsAskedAboutInNameOrder) {
    engine.CheckSelectedDomains();
    EXPECT_EQ(AskedFor(), (QStringList{"boots.com,boots.org,boots.net", "hats.com,hats.org,hats.net",
                                       "shoes.com,shoes.org,shoes.net"}));
    // Starts at 1, moves on by whole percents of the three names (100 / 3 = 33, 200 / 3 = 66, then
    // 100) and ends at 0.
    EXPECT_EQ(window.progressValues, (QList<int>{1, 33, 66, 100, 0}));
    for (int id : {7, 8, 9})
        EXPECT_EQ(Statuses(id), "233-----") << id;
    EXPECT_EQ(Statuses(10), "--------");
    // Counts the names of list 1 whether ticked or not, so caps is included.
    EXPECT_EQ(window.countDomainNames, 4);
}

TEST_F(AvailabilityRunTest, NothingTickedSaysSo) {
    // No row belongs to list -1, so the check finds no names.
    window.domainListID = -1;
    engine.CheckSelectedDomains();
    EXPECT_EQ(dialogs.Texts(), QStringList{"No domain names found to check."});
    EXPECT_TRUE(stub.Requests().empty());
}

TEST_F(AvailabilityRunTest, ServiceThatIsDownReportsEachNameAndLosesNothing) {
    // A failed request leaves a code of 4 as it was, where an answer would have replaced it.
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nComStatus = 4 WHERE ID = 8"));
    stub.SetHandler([](const HttpStub::Request&) { return HttpStub::Reply::CloseAtOnce(); });
    engine.CheckSelectedDomains(); // each message answered with its default, "Go On"
    EXPECT_EQ(dialogs.Texts(), QStringList(3, stopOffer));
    EXPECT_EQ(Statuses(8), "4-------");
    EXPECT_EQ(window.progressValues.back(), 0);
}

TEST_F(AvailabilityRunTest, FailedRequestOffersToStopTheCheck) {
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nComStatus = 3 WHERE ID = 9"));
    Reply(""); // the service answers nothing
    dialogs.Answer("Stop Checking");
    engine.CheckSelectedDomains();
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].buttons, (QStringList{"Stop Checking", "Go On"}));
    EXPECT_EQ(AskedFor(), QStringList{"boots.com,boots.org,boots.net"}); // hats and shoes not asked
    EXPECT_EQ(Statuses(9), "3-------");
    // The name whose request failed still counts as a step (33); stopping then goes straight to
    // the final 0.
    EXPECT_EQ(window.progressValues, (QList<int>{1, 33, 0}));
    EXPECT_EQ(window.countDomainNames, 4); // the view was loaded again

    // The next check asks about every name again.
    dialogs.Clear();
    // The choice to stop holds for one run only. Here each message gets its default answer, so all
    // three names are tried and reported.
    engine.CheckSelectedDomains();
    EXPECT_EQ(dialogs.Texts(), QStringList(3, stopOffer));
}

TEST_F(AvailabilityRunTest, DoubleClickChecksAddsOrRemovesOneDomain) {
    // Must come first, because CheckCell1Domain is given a grid row and column, not an ID. Both
    // count from 1; column 2 is .com and column 3 is .org.
    engine.LoadDomainNames(); // rows by name: boots, caps, hats, shoes
    ASSERT_EQ(window.names.Rows(), 4);
    engine.CheckCell1Domain(4, 2); // shoes .com, unchecked: asked about
    EXPECT_EQ(AskedFor(), QStringList{"shoes.COM"});
    EXPECT_EQ(Statuses(7), "2-------");
    engine.CheckCell1Domain(4, 2); // available: onto the registration list
    EXPECT_EQ(Statuses(7), "4-------");
    EXPECT_EQ(Column("SELECT cDomainName FROM tRegisterDomains"), QStringList{"shoes.com"});
    // The second and third double clicks switch between 2 and 4 and send no request, so the stub
    // still counts one at the end.
    engine.CheckCell1Domain(4, 2); // on the list: off again
    EXPECT_EQ(Statuses(7), "2-------");
    EXPECT_EQ(Count("tRegisterDomains"), 0);

    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nOrgStatus = 3 WHERE ID = 7"));
    // None of these does anything: a taken domain, the column before the domains, the one after
    // the eighth domain, row 0 and a row past the last.
    for (const auto& [row, column] : {std::pair{4, 3}, {4, 1}, {4, 10}, {0, 2}, {5, 2}})
        engine.CheckCell1Domain(row, column);
    EXPECT_EQ(stub.Requests().size(), 1u);
    EXPECT_EQ(Statuses(7), "23------");
}

TEST_F(AvailabilityTest, PendingMarksOnlyUncheckedTickedDomainsOfTickedNamesAndResetsThem) {
    SetStatuses("0");
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nNetStatus = 2"));
    // Inserted after the updates above, so only its .com code is 0 and the others stay empty.
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected, nComStatus) "
                        "VALUES (8, 1, 'boots', 0, 0)"));
    window.domains = {true, false, true, false, false, false, false, true};
    // Ticked are .com, .net and .mobi. The first and last go from 0 to 5, .net keeps its 2, and
    // the unticked domains keep their 0. Passing true turns the 5s back to 0.
    engine.DomainNamesCheckingStatus(false);
    EXPECT_EQ(Statuses(), "50200005");
    // boots is not ticked, so its unchecked .com is not marked.
    EXPECT_EQ(Statuses(8), "0-------");
    engine.DomainNamesCheckingStatus(true);
    EXPECT_EQ(Statuses(), "00200000");
}
