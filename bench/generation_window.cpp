// Speed as the user sees it: the real main window, with its news view, on an X display (Xvfb, so
// software OpenGL), driven by clicks. First the availability check of 500 ticked names against a
// loopback keep-alive server, beside its floor, the same requests through one reused manager
// (best of five rounds each, taking turns). Then one generation from a category of 50,000
// add-on words, keyword "shoe", Add-On Words and hyphens ticked, beside its floor, the same rows
// inserted in one transaction (best of three). Frames are the update passes that reached the window. A first
// argument, when given, is the number of add-on words.
#include "bench/BenchSupport.h"
#include "bench/KeepAliveServer.h"
#include "bench/Timing.h"
#include "bench/WindowBench.h"
#include "engine/TopLevelDomains.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TabPanel.h"
#include "tests/support/FrameCounter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kCheckNames = 500;
constexpr int kCheckRounds = 5;
constexpr int kFloorRuns = 3;
constexpr int kCheckListId = 1;

struct Timed {
    double ms;
    int frames;
};

// Clicks the button as the user would and times what the click runs.
Timed click(frmMain& window, const char* button) {
    FrameCounter counter(window);
    const double ms = bench::Milliseconds(
        [&] { QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton); });
    return {ms, counter.frames};
}

void tick(frmMain& window, const char* box, bool ticked) {
    window.findChild<QCheckBox*>(QLatin1String(box))->setChecked(ticked);
}

// The answer to every dialog is its default button; what was asked goes to the error stream.
void answerDialogs() {
    platform::SetDialogResponder([](const platform::DialogRequest& request) {
        std::fprintf(stderr, "dialog: %s\n", qPrintable(request.text));
        return request.defaultButton;
    });
}

struct CheckFigures {
    double checkMs;
    double floorMs;
    double framesPerSecond;
};

// The list of ticked names is current and shown on the Generate tab, every domain ticked.
CheckFigures checkAvailability(frmMain& window, const QString& address) {
    window.SetDomainListID(kCheckListId);
    window.TabPanel1()->SetValue(2);
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain)
        window.DomainBox(domain)->setChecked(true);
    bench::ProcessEventsFor(200);
    bench::RequestFloor(address, 20); // the network stack's first use is paid here, by neither side
    CheckFigures best{0, 0, 0};
    for (int round = 0; round < kCheckRounds; ++round) {
        const double floorRound = bench::RequestFloor(address, kCheckNames);
        best.floorMs = round == 0 ? floorRound : std::min(best.floorMs, floorRound);
        const Timed check = click(window, "cmdCheckAvail");
        if (round == 0 || check.ms < best.checkMs)
            best = {check.ms, best.floorMs, check.frames * 1000.0 / check.ms};
    }
    return best;
}

struct GenerationFigures {
    int names;
    double generateMs;
    double floorMs;
    double framesPerSecond;
};

// "New List", the keyword, the options, "Generate".
GenerationFigures generate(frmMain& window, App& app) {
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdGenClearList1")), Qt::LeftButton);
    window.LoadGenCategories(QStringLiteral("Bench"));
    tick(window, "chkGenAddOns", true);
    tick(window, "chkHyphens", true);
    tick(window, "chkGenMisspellings", false);
    window.findChild<QLineEdit*>(QStringLiteral("txtDomainList"))->setText(QStringLiteral("shoe"));
    bench::ProcessEventsFor(200);
    const Timed generation = click(window, "cmdGenerate");
    const int listId = window.DomainListID();
    const auto count =
        app.SPTSelect(QStringLiteral("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = ?"), {listId});
    double floorMs = bench::InsertFloor(app, listId, true);
    for (int run = 1; run < kFloorRuns; ++run)
        floorMs = std::min(floorMs, bench::InsertFloor(app, listId, true));
    return {static_cast<int>(count->Integer(1)), generation.ms, floorMs,
            generation.frames * 1000.0 / generation.ms};
}

} // namespace

int main(int argc, char* argv[]) {
    const int words = argc > 1 ? std::atoi(argv[1]) : 50000;
    bench::DisplayedProgram displayed(argc, argv);
    if (!displayed.Ready())
        return 1;
    App& app = displayed.program.app();
    answerDialogs();
    // The availability service on a server of its own; every other service stays unreachable.
    bench::KeepAliveServer server;
    qputenv("VANTREL_AVAILABILITY_SERVICE", server.Address().toUtf8());
    bench::InsertTickedNames(app, kCheckListId, kCheckNames);
    app.SPTExecute(QStringLiteral("INSERT INTO tCategories (cName) VALUES ('Bench')"));
    const auto category =
        app.SPTSelect(QStringLiteral("SELECT CategoryID FROM tCategories WHERE cName = 'Bench'"));
    bench::FillCategory(app, static_cast<int>(category->Integer(1)), words);

    frmMain& window = bench::OpenWindow();
    const CheckFigures check = checkAvailability(window, server.Address());
    const GenerationFigures generation = generate(window, app);

    std::printf("check_names: %d\n", kCheckNames);
    std::printf("check_rounds_best_of: %d\n", kCheckRounds);
    std::printf("window_check_ms: %.1f\n", check.checkMs);
    std::printf("request_floor_ms: %.1f\n", check.floorMs);
    std::printf("check_frames_per_second: %.1f\n", check.framesPerSecond);
    std::printf("check_ratio_to_request_floor: %.2f\n", check.checkMs / check.floorMs);
    std::printf("add_on_words: %d\n", words);
    std::printf("names: %d\n", generation.names);
    std::printf("window_generate_ms: %.1f\n", generation.generateMs);
    std::printf("txn_floor_ms: %.1f\n", generation.floorMs);
    std::printf("frames_per_second: %.1f\n", generation.framesPerSecond);
    std::printf("ratio_to_txn_floor: %.2f\n", generation.generateMs / generation.floorMs);
    frmMain::destroyInstance();
    return 0;
}
