// The availability check of 500 ticked names through the real CheckSelectedDomains path, with
// every domain ticked, against a loopback HTTP/1.1 keep-alive server started here. Its
// floor: the same 500 requests sent straight through one reused QNetworkAccessManager, to the
// same server, in the same run. Prints the best of three rounds of each.
//
// Then one check of 30,000 names, started from the event loop as a click starts it, so that it
// runs inside the loop's event handling as the window's does: how much the resident memory grows
// between its first and its last request, how its rate in the last fifth of the requests compares
// with the first fifth, and its time beside the floor of the same 30,000 requests.
#include "bench/BenchSupport.h"
#include "bench/KeepAliveServer.h"
#include "bench/Timing.h"
#include "engine/DomainNameEngine.h"
#include "engine/TopLevelDomains.h"
#include "tests/support/FakeEngineWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QTimer>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kNameCount = 500;
constexpr int kRounds = 3;
constexpr int kLongCount = 30000;
constexpr int kLongListId = 2;

double residentMiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct LongCheck {
    double checkMs = 0;
    double floorMs = 0;
    double rssGrowthMiB = 0;
    double firstFifthPerSecond = 0;
    double lastFifthPerSecond = 0;
};

// The check of the long list, run from inside the event loop; the server notes the time of each
// request and the resident memory at the first and the last.
LongCheck checkLongList(bench::KeepAliveServer& server, FakeEngineWindow& window, DomainNameEngine& engine) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> arrived;
    arrived.reserve(kLongCount);
    double firstRss = 0;
    double lastRss = 0;
    server.onRequest = [&] {
        arrived.push_back(Clock::now());
        if (arrived.size() == 1)
            firstRss = residentMiB();
        if (arrived.size() == static_cast<size_t>(kLongCount))
            lastRss = residentMiB();
    };
    LongCheck figures;
    window.domainListID = kLongListId;
    QTimer::singleShot(0, [&] {
        figures.checkMs = bench::Milliseconds([&] { engine.CheckSelectedDomains(); });
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    server.onRequest = {};
    if (arrived.size() != static_cast<size_t>(kLongCount))
        return figures;
    const auto perSecond = [&](size_t from, size_t to) {
        return static_cast<double>(to - from) /
               std::chrono::duration<double>(arrived[to] - arrived[from]).count();
    };
    const size_t fifth = kLongCount / 5;
    figures.firstFifthPerSecond = perSecond(0, fifth);
    figures.lastFifthPerSecond = perSecond(kLongCount - 1 - fifth, kLongCount - 1);
    figures.rssGrowthMiB = lastRss - firstRss;
    figures.floorMs = bench::RequestFloor(server.Address(), kLongCount);
    return figures;
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Program program(argc, argv);
    if (!program.Loaded())
        return 1;
    App& app = program.app();
    bench::InsertTickedNames(app, 1, kNameCount);
    bench::InsertTickedNames(app, kLongListId, kLongCount);

    // The two sides take turns, and each keeps its best round, so that a burst of load on the
    // machine does not fall on one side only. The check's rounds share the program's one network
    // access manager, as the checks of one run of the program do.
    bench::KeepAliveServer server;
    bench::RequestFloor(server.Address(), 20); // the network stack's first use is paid here, by neither side
    // Every domain ticked, a new HTTP client per request.
    FakeEngineWindow window;
    window.domainListID = 1;
    window.availabilityAddress = server.Address();
    window.domains.fill(true);
    DomainNameEngine engine(window);
    double floorMs = 0;
    double checkMs = 0;
    int checkConnections = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double floorRound = bench::RequestFloor(server.Address(), kNameCount);
        floorMs = round == 0 ? floorRound : std::min(floorMs, floorRound);

        const int connectionsBefore = server.connections;
        const double checkRound = bench::Milliseconds([&] { engine.CheckSelectedDomains(); });
        checkMs = round == 0 ? checkRound : std::min(checkMs, checkRound);
        checkConnections += server.connections - connectionsBefore;
    }

    const LongCheck long30000 = checkLongList(server, window, engine);

    for (const auto& [listId, expected] : {std::pair{1, kNameCount}, std::pair{kLongListId, kLongCount}}) {
        // The last domain of each request is in when the whole answer was read.
        const auto checked = app.SPTSelect(
            QStringLiteral("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = ? AND %1 = ?")
                .arg(QLatin1String(kTopLevelDomains.back().statusColumn)),
            {listId, DomainStatus::Available});
        if (checked->Integer(1) != expected) {
            std::fprintf(stderr, "only %lld of %d names were checked\n", checked->Integer(1), expected);
            return 1;
        }
    }
    std::printf("names: %d\n", kNameCount);
    std::printf("rounds: %d\n", kRounds);
    std::printf("connections_opened: %d\n", checkConnections);
    std::printf("check_ms: %.1f\n", checkMs);
    std::printf("request_floor_ms: %.1f\n", floorMs);
    std::printf("ms_per_name: %.3f\n", checkMs / kNameCount);
    std::printf("ratio_to_request_floor: %.2f\n", checkMs / floorMs);
    std::printf("check_ms_30000: %.1f\n", long30000.checkMs);
    std::printf("request_floor_ms_30000: %.1f\n", long30000.floorMs);
    std::printf("rss_growth_mib_30000: %.1f\n", long30000.rssGrowthMiB);
    std::printf("requests_per_second_first_fifth: %.0f\n", long30000.firstFifthPerSecond);
    std::printf("requests_per_second_last_fifth: %.0f\n", long30000.lastFifthPerSecond);
    std::printf("rate_last_fifth_over_first: %.2f\n",
                long30000.lastFifthPerSecond / long30000.firstFifthPerSecond);
    std::printf("ratio_to_request_floor_30000: %.2f\n", long30000.checkMs / long30000.floorMs);
    return 0;
}
