// Generation through the real GenerateDomainNames path, of about 10,000 and about 40,000
// candidates, against two floors on the same file: the same rows inserted by prepared autocommit
// inserts, and the same rows inserted in one transaction. The machine is shared and noisy, so
// each timed step runs several times, interleaved, and the best time of each counts. Growth
// compares the time per candidate of the two sizes, beside the same figure of the floor.
#include "bench/BenchSupport.h"
#include "engine/DomainNameEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <sqlite3.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int repetitions = 5;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void fillCategory(App& app, int words) {
    app.SPTExecute(QStringLiteral("DELETE FROM tAddOnWords WHERE CategoryID = 2"));
    app.oDB->BeginTransaction();
    for (int i = 0; i < words; ++i)
        app.oDB->Execute(
            QStringLiteral(
                "INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) VALUES (?, 1, 1, 2)"),
            {QStringLiteral("word%1").arg(i)});
    app.oDB->Commit();
}

struct Run {
    int listId;
    int candidates;
    double milliseconds;
};

Run generate(App& app, int words, const QString& keyword) {
    fillCategory(app, words);
    bench::Window window;
    window.keyword = keyword;
    window.category = QStringLiteral("Bench");
    window.optionsTicked = true;
    DomainNameEngine engine(window);
    const auto start = Clock::now();
    engine.GenerateDomainNames();
    const double elapsed = milliseconds(Clock::now() - start);
    const auto count = app.SPTSelect(
        QStringLiteral("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = ?"), {window.listId});
    return {window.listId, static_cast<int>(count->Integer(1)), elapsed};
}

// The floor: the same names inserted with one prepared statement, straight through SQLite, on a
// connection of its own configured like the program's.
double insertFloor(App& app, int listId, bool oneTransaction) {
    const auto names = app.SPTSelect(
        QStringLiteral(
            "SELECT cDomainName, cDomainNameWithSpaces FROM tDomainNames WHERE DomainListID = ? ORDER BY ID"),
        {listId});
    std::vector<std::pair<QByteArray, QByteArray>> rows;
    for (; !names->AtEnd(); names->MoveNext())
        rows.emplace_back(names->Text(1).toUtf8(), names->Text(2).toUtf8());

    sqlite3* db = nullptr;
    sqlite3_open_v2(App::DatabasePath().toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO tDomainNames (DomainListID, cDomainName, cDomainNameWithSpaces) VALUES (?, ?, ?)",
        -1, &insert, nullptr);
    const auto start = Clock::now();
    if (oneTransaction)
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& [name, words] : rows) {
        sqlite3_bind_int(insert, 1, 1000000 + listId);
        sqlite3_bind_text(insert, 2, name.constData(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, words.constData(), static_cast<int>(words.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    if (oneTransaction)
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double elapsed = milliseconds(Clock::now() - start);
    sqlite3_finalize(insert);
    sqlite3_exec(db, "DELETE FROM tDomainNames WHERE DomainListID >= 1000000", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return elapsed;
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
    for (int r = 0; r < repetitions; ++r) {
        const Run smallRun = generate(app, 2500, QStringLiteral("boots%1").arg(r));
        const Run largeRun = generate(app, 10000, QStringLiteral("shoes%1").arg(r));
        transactionFloorSmall = std::min(transactionFloorSmall, insertFloor(app, smallRun.listId, true));
        transactionFloor = std::min(transactionFloor, insertFloor(app, largeRun.listId, true));
        if (r + 1 < repetitions) {
            removeNames(app, smallRun.listId);
            removeNames(app, largeRun.listId);
        }
        small = smallRun.milliseconds < small.milliseconds ? smallRun : small;
        large = largeRun.milliseconds < large.milliseconds ? largeRun : large;
    }
    const auto lists = app.SPTSelect(QStringLiteral("SELECT MAX(ID) FROM tDomainLists"));
    const double autocommitFloor = insertFloor(app, static_cast<int>(lists->Integer(1)), false);

    std::printf("repetitions_best_of: %d\n", repetitions);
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
