// Storing the records of an add-on word download through the real InsertAddOnPair path: each
// record is looked up by its category and word among the words stored so far, then inserted.
// The floor inserts the same rows by the same autocommit statement without the look-up, on a
// file of its own. Argument: the number of records (default 10,000, the most a download stores).
#include "bench/Timing.h"
#include "core/App.h"
#include "tests/support/ProgramEnvironment.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The program's App with its download's store step in reach.
class ImportingApp : public App {
public:
    using App::InsertAddOnPair;
};

void open(App& app) {
    app.Setup();
    app.OpenDatabase();
}

} // namespace

int main(int argc, char** argv) {
    const ProgramEnvironment environment(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 10000;

    double floorMs = 0;
    {
        App app;
        open(app);
        floorMs = bench::Milliseconds([&] {
            for (int i = 0; i < records; ++i)
                app.SPTExecute(QStringLiteral("INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) "
                                              "VALUES (?, 0, 1, 2)"),
                               {QStringLiteral("word%1").arg(i)});
        });
    }

    environment.EmptyDataHome(); // the import on a file of its own too
    ImportingApp app;
    open(app);
    const double importMs = bench::Milliseconds([&] {
        for (int i = 0; i < records; ++i)
            app.InsertAddOnPair(QStringLiteral("word%1|Many|0|1").arg(i));
    });

    std::printf("records: %d\n", records);
    std::printf("import_ms: %.0f\n", importMs);
    std::printf("insert_floor_ms: %.0f\n", floorMs);
    std::printf("ratio_to_insert_floor: %.2f\n", importMs / floorMs);
    return 0;
}
