// The operations the user starts from the window: none starts inside a running operation.
#include "core/StopQuestions.h"
#include "platform/LongOperation.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

#include <functional>
#include <QDialog>

class OperationStartTest : public EngineFixture {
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

TEST_F(OperationStartTest, NoHandlerStartsInsideARunningOperation) {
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
