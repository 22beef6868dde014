// The real window offscreen while it checks a long list: each answer's reply is let go before
// the next name is asked about, however many names came before.
#include "platform/NetworkAccess.h"
#include "tests/mainwindow/LongWorkFixture.h"

#include <algorithm>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

class LongCheckTest : public LongWorkFixture {};

TEST_F(LongCheckTest, ACheckOfThousandsOfNamesHoldsOneReplyAtATime) {
    constexpr int names = 3000;
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (2, 'long')"));
    app->oDB->BeginTransaction();
    for (int i = 0; i < names; ++i)
        app->oDB->Execute("INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) VALUES (2, ?, 1)",
                          {QStringLiteral("long%1").arg(i)});
    app->oDB->Commit();
    // The replies that are still alive as each name's request arrives, its own included; the
    // manager owns every reply it has made until it is deleted.
    int mostAlive = 0;
    service.SetHandler([&](const HttpStub::Request& request) {
        const auto alive = platform::SharedNetworkAccess().findChildren<QNetworkReply*>().size();
        mostAlive = std::max(mostAlive, static_cast<int>(alive));
        return HttpStub::Reply::Text(AvailabilityService::Answer(request.target));
    });
    PrepareCheck();
    Window().SetDomainListID(2);
    QCoreApplication::processEvents();
    const size_t before = service.Requests().size();
    // Clicked from the event loop, as the user's click comes: the check runs inside its handling.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        Click("cmdCheckAvail");
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(service.Requests().size() - before, static_cast<size_t>(names));
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = 2 AND nComStatus = 2").value(0),
              QString::number(names));
    EXPECT_GE(mostAlive, 1);
    EXPECT_LE(mostAlive, 2);
}
