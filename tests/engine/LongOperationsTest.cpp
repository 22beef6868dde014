// The engine's long operations: none that the user starts runs inside a running one, and each
// ends at the first yield after a stop, keeping what it has stored.
#include "core/StopQuestions.h"
#include "platform/LongOperation.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

#include <functional>
#include <QDialog>
#include <QTimer>

class LongOperationsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::SetModalResponder([this](QDialog&) { ++dialogsRun; });
    }
    void TearDown() override {
        platform::SetModalResponder({});
        EngineFixture::TearDown();
    }
    // What a handler shows: its messages, its dialogs and its progress.
    std::size_t Shown() const {
        return dialogs.Requests().size() + dialogsRun +
               static_cast<std::size_t>(window.progressValues.size());
    }

    std::size_t dialogsRun = 0;
};

TEST_F(LongOperationsTest, NoHandlerStartsInsideARunningOperation) {
    // Each handler shows something when it runs on an empty file: a message, its dialog or its
    // progress.
    const struct {
        const char* handler;
        std::function<void(DomainNameEngine&)> run;
    } cases[] = {
        {"Generate", [](DomainNameEngine& engine) { engine.GenerateDomainNames(); }},
        {"Check Availability", [](DomainNameEngine& engine) { engine.CheckSelectedDomains(); }},
        {"Add All", [](DomainNameEngine& engine) { engine.AddAllAvailableToRegistration(); }},
        {"Copy Names", [](DomainNameEngine& engine) { engine.CopyDomainNames(); }},
        {"Register", [](DomainNameEngine& engine) { engine.RegDomainsOnWeb(); }},
        {"Import Keyword Lists", [](DomainNameEngine& engine) { engine.ImportLists2(); }},
        {"import from a file", [](DomainNameEngine& engine) { engine.ImportLists(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        dialogs.Clear();
        dialogsRun = 0;
        window.progressValues.clear();
        {
            const platform::LongOperation running(GeneratingStopQuestion());
            c.run(engine);
            EXPECT_EQ(Shown(), 0u);
        }
        c.run(engine);
        EXPECT_GT(Shown(), 0u) << "shows nothing by itself either";
    }
}

TEST_F(LongOperationsTest, EachLoopEndsAtTheFirstYieldAfterAStop) {
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tDomainNames (DomainListID, cDomainName, nComStatus, nOrgStatus) "
                        "VALUES (5, 'a', 2, 2), (5, 'b', 2, 2)"));
    const struct {
        const char* operation;
        std::function<void()> run;
        const char* stored; // a query of what is stored afterwards
        QStringList expected;
    } cases[] = {
        {"Add All",
         [this] {
             window.domainListID = 5;
             engine.AddAllAvailableToRegistration();
         },
         "SELECT cDomainName FROM tRegisterDomains WHERE cDomainName LIKE '_.%' UNION ALL "
         "SELECT cDomainName || nComStatus || nOrgStatus FROM tDomainNames WHERE DomainListID = 5",
         {"a.com", "a42", "b22"}},
        {"Generate, the misspelling rules",
         [this] {
             using Option = EngineWindow::Option;
             window.domainListID = -1;
             window.keyword = "cat";
             window.Tick({Option::GenMisspellings, Option::MisSPMissing, Option::MisSPDouble,
                          Option::MisSPReverse, Option::MisSPKeyboard});
             engine.GenerateDomainNames();
         },
         "SELECT cDomainName FROM tDomainNames WHERE DomainListID = "
         "(SELECT ID FROM tDomainLists WHERE cListKeyword = 'cat') ORDER BY ID",
         {"cat", "at"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        QTimer::singleShot(0, [] { platform::LongOperation::StopRunning(); });
        c.run();
        EXPECT_EQ(Column(c.stored), c.expected);
        EXPECT_FALSE(platform::LongOperation::IsRunning());
    }
}
