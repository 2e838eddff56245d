// The route solver on a 10 x 30 route and on the generated 40 x 200 wall, with and without
// jumps, under the tuning and hold mapping the game ships with; one hint, the search from
// half-way up the longest packaged route; and the hint on a generated 64 x 512 wall, a frame's
// slice of it and the whole.

#include "bench/BigRoute.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/hint/HintGiver.h"
#include "game/solver/RouteSolver.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string and no exception, so the parser is the first
// to notice.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads and parses both files on every call, so callers fetch the rules once, before their timed
// loop.
topout::SolverRules ShippedRules(bool jumps) {
    topout::ClimbingTuning tuning;
    std::string error;
    topout::ParseTuning(ReadAsset("tuning.json"), tuning, error);
    std::vector<topout::ColorToPoint> mapping;
    topout::ParseHoldMapping(ReadAsset("holdMapping.json"), mapping, error);
    return topout::SolverRules::From(tuning, mapping, jumps);
}

// Generating and parsing the wall also happen outside the loop, which leaves the search alone to
// be timed. The benchmark's argument decides whether jumps are allowed.
void Solve(benchmark::State& state, int columns, int rows) {
    topout::RouteContent route;
    std::string error;
    topout::ParseRouteContent(bench::BigRouteJson("bench_wall", columns, rows), route, error);
    const topout::SolverRules rules = ShippedRules(state.range(0) != 0);
    long long explored = 0;
    int optimum = 0;
    for (auto _ : state) {
        const topout::SolveResult result = topout::SolveRoute(route, rules);
        // The result dies with its iteration, so the two numbers are copied out for the counters.
        // Each iteration solves the same route under the same rules.
        explored = result.explored;
        optimum = result.optimum;
        benchmark::DoNotOptimize(result.moves.data());
    }
    state.counters["optimum"] = optimum;
    state.counters["explored"] = static_cast<double>(explored);
}

void BM_HintSpikeTower(benchmark::State& state) {
    topout::RouteContent route;
    std::string error;
    topout::ParseRouteContent(ReadAsset("routes/spike_tower.json"), route, error);
    const topout::SolverRules rules = ShippedRules(true);
    // One full solve, untimed, supplies a position that really lies on a solution.
    const topout::SolveResult whole = topout::SolveRoute(route, rules);
    // Whole-number division: 21 entries give index 10. Hands and feet are taken at the same index,
    // so together they form one stance.
    const size_t half = whole.hands.size() / 2;
    const topout::SolverStart from{whole.hands[half], whole.feet[half]};
    int optimum = 0;
    for (auto _ : state) {
        const topout::SolveResult result = topout::SolveRouteFrom(route, rules, from);
        optimum = result.optimum;
        benchmark::DoNotOptimize(result.moves.data());
    }
    state.counters["optimum"] = optimum;
}

// The hint on the generated 64 x 512 wall, asked half-way up: the first frame's slice of the
// search (the tables made, then one frame's positions), and the whole search the slices add up
// to, with the frames it takes.
struct BigHint {
    topout::RouteContent route;
    topout::SolverRules rules = ShippedRules(true);
    topout::SolverStart from;
    BigHint() {
        std::string error;
        topout::ParseRouteContent(bench::BigRouteJson("bench_wall", 64, 512), route, error);
        const topout::SolveResult whole = topout::SolveRoute(route, rules);
        const size_t half = whole.hands.size() / 2;
        from = {whole.hands[half], whole.feet[half]};
    }
};

void BM_HintFrame64x512(benchmark::State& state) {
    const BigHint hint;
    for (auto _ : state) {
        topout::RouteSearch search(hint.route, hint.rules, &hint.from);
        benchmark::DoNotOptimize(search.Advance(topout::HintGiver::kPositionsPerFrame));
    }
}

void BM_HintWhole64x512(benchmark::State& state) {
    const BigHint hint;
    long long explored = 0;
    for (auto _ : state) {
        const topout::SolveResult result = topout::SolveRouteFrom(hint.route, hint.rules, hint.from);
        explored = result.explored;
        benchmark::DoNotOptimize(result.moves.data());
    }
    state.counters["explored"] = static_cast<double>(explored);
    state.counters["frames"] = static_cast<double>(explored / topout::HintGiver::kPositionsPerFrame + 1);
}

// 300 cells here against 8,000 on the larger wall, about 27 times as many, so the pair shows how
// the search grows.
void BM_Solve10x30(benchmark::State& state) { Solve(state, 10, 30); }
void BM_Solve40x200(benchmark::State& state) { Solve(state, 40, 200); }

} // namespace

BENCHMARK(BM_HintSpikeTower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintFrame64x512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintWhole64x512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve10x30)->ArgName("jumps")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve40x200)->ArgName("jumps")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
