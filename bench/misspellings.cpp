// The four misspelling rules on a keyword padded with blanks, which cleaning removes, against
// its short twin: "sh", 100,000 blanks and "oe", and "sh oe", which give the same 36 names. The
// cost of a rule should grow with the keyword's length, not with its square, so the long keyword
// costs little more than reading its characters. The best of a few runs counts.
#include "bench/BenchSupport.h"
#include "bench/Timing.h"
#include "engine/DomainNameEngine.h"
#include "tests/support/FakeEngineWindow.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using Option = EngineWindow::Option;
constexpr int kRepetitions = 3;
constexpr int kBlanks = 100000;

struct Run {
    int names;
    double milliseconds;
};

Run generate(App& app, const QString& keyword) {
    app.SPTExecute(QStringLiteral("DELETE FROM tDomainNames; DELETE FROM tDomainLists;"));
    FakeEngineWindow window;
    window.keyword = keyword;
    window.domainListID = -1;
    window.Tick({Option::GenMisspellings, Option::MisSPMissing, Option::MisSPDouble, Option::MisSPReverse,
                 Option::MisSPKeyboard});
    DomainNameEngine engine(window);
    const double elapsed = bench::Milliseconds([&] { engine.GenerateDomainNames(); });
    const auto count = app.SPTSelect(QStringLiteral("SELECT COUNT(*) FROM tDomainNames"));
    return {static_cast<int>(count->Integer(1)), elapsed};
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Program program(argc, argv);
    if (!program.Loaded())
        return 1;
    App& app = program.app();
    const QString shortKeyword = QStringLiteral("sh oe");
    const QString longKeyword = QStringLiteral("sh") + QString(kBlanks, u' ') + QStringLiteral("oe");
    constexpr double none = std::numeric_limits<double>::infinity();
    Run shortRun{0, none}, longRun{0, none};
    for (int r = 0; r < kRepetitions; ++r) {
        const Run s = generate(app, shortKeyword);
        const Run l = generate(app, longKeyword);
        shortRun = s.milliseconds < shortRun.milliseconds ? s : shortRun;
        longRun = l.milliseconds < longRun.milliseconds ? l : longRun;
    }
    std::printf("repetitions_best_of: %d\n", kRepetitions);
    std::printf("blanks: %d\n", kBlanks);
    std::printf("names_short: %d\n", shortRun.names);
    std::printf("names_long: %d\n", longRun.names);
    std::printf("misspellings_ms_short: %.1f\n", shortRun.milliseconds);
    std::printf("misspellings_ms_long: %.1f\n", longRun.milliseconds);
    std::printf("ratio_long_to_short: %.2f\n", longRun.milliseconds / shortRun.milliseconds);
    return 0;
}
