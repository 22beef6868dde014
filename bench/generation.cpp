// Generation through the real GenerateDomainNames path, of about 10,000 and about 40,000
// candidates, against two floors on the same file: the same rows inserted by prepared autocommit
// inserts, and the same rows inserted in one transaction. The machine is shared and noisy, so
// each timed step runs several times, interleaved, and the best time of each counts. Growth
// compares the time per candidate of the two sizes, beside the same figure of the floor.
#include "bench/BenchSupport.h"
#include "bench/Timing.h"
#include "engine/DomainNameEngine.h"
#include "tests/support/FakeEngineWindow.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using Option = EngineWindow::Option;
constexpr int kRepetitions = 5;

struct Run {
    int listId;
    int candidates;
    double milliseconds;
};

Run generate(App& app, int words, const QString& keyword) {
    bench::FillCategory(app, 2, words);
    // A new list, every option and every domain ticked.
    FakeEngineWindow window;
    window.keyword = keyword;
    window.category = QStringLiteral("Bench");
    window.domainListID = -1;
    window.Tick({Option::GenAddOns, Option::GenMisspellings, Option::Hyphens, Option::MisSPMissing,
                 Option::MisSPDouble, Option::MisSPReverse, Option::MisSPKeyboard});
    window.domains.fill(true);
    DomainNameEngine engine(window);
    const double elapsed = bench::Milliseconds([&] { engine.GenerateDomainNames(); });
    const auto count = app.SPTSelect(
        QStringLiteral("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = ?"), {window.domainListID});
    return {window.domainListID, static_cast<int>(count->Integer(1)), elapsed};
}

void removeNames(App& app, int listId) {
    app.SPTExecute(QStringLiteral("DELETE FROM tDomainNames WHERE DomainListID = ?"), {listId});
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Program program(argc, argv);
    if (!program.Loaded())
        return 1;
    App& app = program.app();
    app.SPTExecute(QStringLiteral("INSERT INTO tCategories (cName) VALUES ('Bench')"));

    constexpr double none = std::numeric_limits<double>::infinity();
    Run small{0, 0, none}, large{0, 0, none};
    double transactionFloor = none, transactionFloorSmall = none;
    for (int r = 0; r < kRepetitions; ++r) {
        const Run smallRun = generate(app, 2500, QStringLiteral("boots%1").arg(r));
        const Run largeRun = generate(app, 10000, QStringLiteral("shoes%1").arg(r));
        transactionFloorSmall =
            std::min(transactionFloorSmall, bench::InsertFloor(app, smallRun.listId, true));
        transactionFloor = std::min(transactionFloor, bench::InsertFloor(app, largeRun.listId, true));
        if (r + 1 < kRepetitions) {
            removeNames(app, smallRun.listId);
            removeNames(app, largeRun.listId);
        }
        small = smallRun.milliseconds < small.milliseconds ? smallRun : small;
        large = largeRun.milliseconds < large.milliseconds ? largeRun : large;
    }
    const auto lists = app.SPTSelect(QStringLiteral("SELECT MAX(ID) FROM tDomainLists"));
    const double autocommitFloor = bench::InsertFloor(app, static_cast<int>(lists->Integer(1)), false);

    std::printf("repetitions_best_of: %d\n", kRepetitions);
    std::printf("candidates_small: %d\n", small.candidates);
    std::printf("generate_ms_small: %.1f\n", small.milliseconds);
    std::printf("candidates: %d\n", large.candidates);
    std::printf("generate_ms: %.1f\n", large.milliseconds);
    std::printf("growth_per_candidate_ratio: %.2f\n",
                (large.milliseconds / large.candidates) / (small.milliseconds / small.candidates));
    // The floor's own growth per row, for comparison: a B-tree insert costs more in a larger tree.
    std::printf("txn_floor_ms_small: %.1f\n", transactionFloorSmall);
    std::printf("txn_floor_growth_per_row_ratio: %.2f\n",
                (transactionFloor / large.candidates) / (transactionFloorSmall / small.candidates));
    std::printf("autocommit_floor_ms: %.1f\n", autocommitFloor);
    std::printf("txn_floor_ms: %.1f\n", transactionFloor);
    std::printf("ratio_to_autocommit_floor: %.2f\n", large.milliseconds / autocommitFloor);
    std::printf("ratio_to_txn_floor: %.2f\n", large.milliseconds / transactionFloor);
    return 0;
}
