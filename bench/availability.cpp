// The availability check of 500 ticked names through the real CheckSelectedDomains path, with
// all eight domains ticked, against a loopback HTTP/1.1 keep-alive server started here. Its
// floor: the same 500 requests sent straight through one reused QNetworkAccessManager, to the
// same server, in the same run. Prints the best of three rounds of each.
#include "bench/BenchSupport.h"
#include "bench/KeepAliveServer.h"
#include "bench/Timing.h"
#include "engine/DomainNameEngine.h"
#include "engine/TopLevelDomains.h"
#include "tests/support/FakeEngineWindow.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int nameCount = 500;
constexpr int rounds = 3;

} // namespace

int main(int argc, char* argv[]) {
    bench::Program program(argc, argv);
    if (!program.Loaded())
        return 1;
    App& app = program.app();
    bench::InsertTickedNames(app, 1, nameCount);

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
    for (int round = 0; round < rounds; ++round) {
        const double floorRound = bench::RequestFloor(server.Address(), nameCount);
        floorMs = round == 0 ? floorRound : std::min(floorMs, floorRound);

        const int connectionsBefore = server.connections;
        const double checkRound = bench::Milliseconds([&] { engine.CheckSelectedDomains(); });
        checkMs = round == 0 ? checkRound : std::min(checkMs, checkRound);
        checkConnections += server.connections - connectionsBefore;
    }

    const auto checked = app.SPTSelect(
        QStringLiteral("SELECT COUNT(*) FROM tDomainNames WHERE nMobiStatus = ?"), {DomainStatus::Available});
    if (checked->Integer(1) != nameCount) {
        std::fprintf(stderr, "only %lld of %d names were checked\n", checked->Integer(1), nameCount);
        return 1;
    }
    std::printf("names: %d\n", nameCount);
    std::printf("rounds: %d\n", rounds);
    std::printf("connections_opened: %d\n", checkConnections);
    std::printf("check_ms: %.1f\n", checkMs);
    std::printf("request_floor_ms: %.1f\n", floorMs);
    std::printf("ms_per_name: %.3f\n", checkMs / nameCount);
    std::printf("ratio_to_request_floor: %.2f\n", checkMs / floorMs);
    return 0;
}
