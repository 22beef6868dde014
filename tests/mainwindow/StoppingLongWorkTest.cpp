// The real window offscreen while its long work runs: Escape, the close box and Quit ask whether
// to stop it, and a stopped operation keeps what it has stored.
#include "tests/mainwindow/LongWorkFixture.h"
#include "tests/support/QtPrinting.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

enum class Asks { Escape, CloseBox, Quit };

const QString kCheckingQuestion =
    QStringLiteral("Stop checking the remaining names? They keep their status codes as they are.");
const QString kGeneratingQuestion =
    QStringLiteral("Stop generating names? The list keeps the names stored so far.");

} // namespace

class StoppingLongWorkTest : public LongWorkFixture {
protected:
    // What the user does while the work runs.
    void Ask(Asks how) {
        switch (how) {
        case Asks::Escape:
            QTest::keyClick(&Window(), Qt::Key_Escape);
            break;
        case Asks::CloseBox:
            Window().close();
            break;
        case Asks::Quit:
            QTest::keyClick(&Window(), Qt::Key_Q, Qt::ControlModifier);
            break;
        }
    }
    // A slow service: each name waits for its answer, and the user asks during the wait for the
    // answer of the name with the given number.
    void AskDuringRequest(int request, Asks how) {
        service.SetHandler([this, request, how](const HttpStub::Request& asked) {
            if (static_cast<int>(service.Requests().size()) == request)
                QTimer::singleShot(0, &Window(), [this, how] { Ask(how); });
            HttpStub::Reply reply = HttpStub::Reply::Text(AvailabilityService::Answer(asked.target));
            reply.delayMs = 20;
            return reply;
        });
    }
    // The ten ticked names with their ".com" codes, in name order.
    QStringList TickedCodes() {
        return Column("SELECT cDomainName || '=' || IFNULL(nComStatus, '-') FROM tDomainNames "
                      "WHERE lSelected = 1 ORDER BY cDomainName");
    }
    // The window stores its bounds when it opens and when it closes.
    void ForgetBounds() {
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tSettings WHERE cName LIKE 'FRMMAIN.%'"));
    }
    QStringList StoredBounds() { return Column("SELECT cName FROM tSettings WHERE cName LIKE 'FRMMAIN.%'"); }
};

TEST_F(StoppingLongWorkTest, ABatchCheckAsksAndStopsAtOnceKeepingTheCodesOfTheNamesCheckedSoFar) {
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET lSelected = 0 WHERE ID > 10"));
    const struct {
        const char* name;
        Asks how;
        const char* answer;
        int checked;  // the names that keep a code
        int requests; // the stop comes while the third name waits for its answer
        bool closes;
    } cases[] = {
        {"Escape, Stop", Asks::Escape, "Stop Checking", 2, 3, false},
        {"close box, Stop", Asks::CloseBox, "Stop Checking", 2, 3, true},
        {"Quit, Stop", Asks::Quit, "Stop Checking", 2, 3, true},
        {"close box, Go On", Asks::CloseBox, "Go On", 10, 10, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET nComStatus = NULL"));
        frmMain::destroyInstance();
        PrepareCheck();
        QCoreApplication::processEvents();
        ForgetBounds();
        const size_t requestsBefore = service.Requests().size();
        AskDuringRequest(static_cast<int>(requestsBefore) + 3, c.how);
        dialogs.Clear();
        dialogs.Answer(c.answer);
        Click("cmdCheckAvail");
        QTest::qWait(100); // no request after the stop
        EXPECT_EQ(service.Requests().size() - requestsBefore, static_cast<size_t>(c.requests)) << c.name;

        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << QStringLiteral("name%1=%2").arg(i).arg(i < c.checked ? "2" : "-");
        EXPECT_EQ(TickedCodes(), expected) << c.name;
        ASSERT_EQ(dialogs.Texts(), QStringList{kCheckingQuestion}) << c.name;
        EXPECT_EQ(DialogRecorder::EscapeCaption(dialogs.Requests()[0]), "Stop Checking");
        EXPECT_EQ(Window().isVisible(), !c.closes) << c.name;
        EXPECT_EQ(StoredBounds().size(), c.closes ? 4 : 0) << c.name;
        if (!c.closes) {
            // The view shows what was stored; the window takes input again.
            EXPECT_EQ(Window().grdDomainNames().Rows(), 300) << c.name;
            EXPECT_EQ(Window().Progress(), 0) << c.name;
            EXPECT_FALSE(platform::LongOperation::IsRunning());
        }
    }
}

TEST_F(StoppingLongWorkTest, AGenerationStoppedFromTheCloseBoxKeepsItsNamesAndTheWindowCloses) {
    Window().TabPanel1()->SetValue(2);
    QCoreApplication::processEvents(); // the names grid's first paint loads the list
    PrepareGeneration();
    QCoreApplication::processEvents();
    ASSERT_EQ(Control<QLineEdit>("txtDomainList")->text(), "shoe");
    ForgetBounds();
    bool sliceOpenWhenAsked = true;
    platform::SetDialogResponder([&](const platform::DialogRequest& request) {
        sliceOpenWhenAsked = app->oDB->InTransaction();
        EXPECT_EQ(request.text, kGeneratingQuestion);
        return 0; // "Stop Generating"
    });
    QTimer::singleShot(0, &Window(), [this] { Ask(Asks::CloseBox); });
    Control<QPushButton>("cmdGenerate")->click();
    QCoreApplication::processEvents();
    platform::SetDialogResponder({});
    EXPECT_FALSE(sliceOpenWhenAsked);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(StoredBounds().size(), 4);
    // The keyword and the names of the first words are stored, and only they.
    const qint64 kept =
        Column("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID <> 1").value(0).toLongLong();
    EXPECT_GE(kept, 5);
    EXPECT_LT(kept, 12001);
    EXPECT_FALSE(app->oDB->InTransaction());
}
