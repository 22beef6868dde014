// The real window offscreen while its long loops yield: it is painted at about a display's rate,
// however often the loops yield.
#include "mainwindow/frmMain.h"
#include "platform/TabPanel.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/FrameCounter.h"
#include "tests/support/HttpStub.h"

#include <functional>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// No display shows more than this many frames a second.
constexpr double fastestDisplayHz = 100;

} // namespace

class PaintingDuringLongWorkTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        qputenv("VANTREL_AVAILABILITY_SERVICE", service.Url("/cknames.php?list=").toUtf8());
        service.SetKeepAlive(true);
        service.SetHandler([](const HttpStub::Request& request) {
            return HttpStub::Reply::Text(request.Query("list").split(u',').join("=T,").toUtf8() + "=T");
        });
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'ticked')"));
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (cName) VALUES ('Many')"));
        app->oDB->BeginTransaction();
        for (int i = 0; i < 3000; ++i)
            app->oDB->Execute("INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) "
                              "SELECT ?, 1, 1, CategoryID FROM tCategories WHERE cName = 'Many'",
                              {QStringLiteral("word%1").arg(i)});
        for (int i = 0; i < 300; ++i)
            app->oDB->Execute(
                "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) VALUES (1, ?, 1)",
                {QStringLiteral("name%1").arg(i)});
        app->oDB->Commit();
    }
    void TearDown() override {
        qputenv("VANTREL_AVAILABILITY_SERVICE", "http://127.0.0.1:9");
        WindowFixture::TearDown();
    }

    // "New List", then the options and the keyword.
    void PrepareGeneration() {
        Window().engine.AddDomainList(QString());
        Window().LoadGenCategories("Many");
        Control<QCheckBox>("chkGenAddOns")->setChecked(true);
        Control<QCheckBox>("chkHyphens")->setChecked(true);
        Control<QLineEdit>("txtDomainList")->setText("shoe");
    }
    void PrepareCheck() {
        Window().SetDomainListID(1);
        Window().TabPanel1()->SetValue(2);
        Control<QCheckBox>("chkDomainCom")->setChecked(true);
    }

    HttpStub service;
};

TEST_F(PaintingDuringLongWorkTest, TheWindowIsPaintedAtADisplaysRateNotAtEveryYield) {
    const struct {
        const char* operation;
        std::function<void()> prepare;
        const char* button;
        const char* done; // a query that counts what the operation did
        qint64 expected;
    } cases[] = {
        {"generation of 3000 words", [this] { PrepareGeneration(); }, "cmdGenerate",
         "SELECT COUNT(*) FROM tDomainNames WHERE DomainListID <> 1", 12001},
        {"check of 300 names", [this] { PrepareCheck(); }, "cmdCheckAvail",
         "SELECT COUNT(*) FROM tDomainNames WHERE nComStatus = 2", 300},
    };
    for (const auto& c : cases) {
        c.prepare();
        QCoreApplication::processEvents();
        FrameCounter counter(Window());
        QElapsedTimer elapsed;
        elapsed.start();
        Click(c.button);
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        EXPECT_EQ(Column(c.done).value(0).toLongLong(), c.expected) << c.operation;
        EXPECT_LE(counter.frames, seconds * fastestDisplayHz + 2)
            << c.operation << " took " << seconds << " s";
    }
}
