/*
 * Brings the program up for a benchmark, fills in word data and measures a lower bound for
 * inserts. Toolkit is the base of Program, so the environment and plug-in come before App, and the
 * database opens only if the plug-in loaded. FillCategory writes through App's connection;
 * InsertFloor reads through it but writes through a second one to the same file.
 */
#include "bench/BenchSupport.h"

#include "bench/Timing.h"
#include "platform/plugin/PluginLoader.h"

#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace bench {

Toolkit::Toolkit(int& argc, char** argv, Screen screen)
    : environment_(argc, argv, screen),
      loaded_(plugin::LoadGridPlugin(plugin::GridPluginBesideExecutable())) {
    if (!loaded_)
        std::fprintf(stderr, "the grid plug-in could not be loaded\n");
}

Program::Program(int& argc, char** argv, Screen screen) : Toolkit(argc, argv, screen) {
    if (!Loaded())
        return;
    app_.Setup();
    app_.OpenDatabase();
}

void FillCategory(App& app, int categoryId, int words) {
    app.SPTExecute(QStringLiteral("DELETE FROM tAddOnWords WHERE CategoryID = ?"), {categoryId});
    // One transaction around the loop, so SQLite commits once and not once per word.
    app.oDB->BeginTransaction();
    for (int i = 0; i < words; ++i)
        app.oDB->Execute(
            QStringLiteral(
                "INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) VALUES (?, 1, 1, ?)"),
            {QStringLiteral("word%1").arg(i), categoryId});
    app.oDB->Commit();
}

double InsertFloor(App& app, int listId, bool oneTransaction) {
    const auto names = app.SPTSelect(
        QStringLiteral(
            "SELECT cDomainName, cDomainNameWithSpaces FROM tDomainNames WHERE DomainListID = ? ORDER BY ID"),
        {listId});
    // Copied out before the clock starts, so reading and UTF-8 conversion are not timed; the bytes
    // also stay put for the SQLITE_STATIC binds below.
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
    const double elapsed = Milliseconds([&] {
        // Without the outer transaction each insert commits by itself, and the time includes those
        // commits.
        if (oneTransaction)
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [name, words] : rows) {
            // Copies of list 3 go under 1000003; the DELETE below removes everything from 1000000
            // up, so real list IDs must stay below that.
            sqlite3_bind_int(insert, 1, 1000000 + listId);
            sqlite3_bind_text(insert, 2, name.constData(), static_cast<int>(name.size()), SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, words.constData(), static_cast<int>(words.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            // A stepped statement must be reset before it can be bound again.
            sqlite3_reset(insert);
        }
        if (oneTransaction)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(insert);
    sqlite3_exec(db, "DELETE FROM tDomainNames WHERE DomainListID >= 1000000", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return elapsed;
}

} // namespace bench
