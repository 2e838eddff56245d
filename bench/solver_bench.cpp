// The route solver on a 10 x 30 route and on the generated 40 x 200 wall, with and without
// jumps, under the tuning and hold mapping the game ships with; and one hint, the search from
// half-way up the longest packaged route, as the game makes it when the player asks.

#include "bench/BigRoute.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/solver/RouteSolver.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

topout::SolverRules ShippedRules(bool jumps) {
    topout::ClimbingTuning tuning;
    std::string error;
    topout::ParseTuning(ReadAsset("tuning.json"), tuning, error);
    std::vector<topout::ColorToPoint> mapping;
    topout::ParseHoldMapping(ReadAsset("holdMapping.json"), mapping, error);
    return topout::SolverRules::From(tuning, mapping, jumps);
}

void Solve(benchmark::State& state, int columns, int rows) {
    topout::RouteContent route;
    std::string error;
    topout::ParseRouteContent(bench::BigRouteJson("bench_wall", columns, rows), route, error);
    const topout::SolverRules rules = ShippedRules(state.range(0) != 0);
    long long explored = 0;
    int optimum = 0;
    for (auto _ : state) {
        const topout::SolveResult result = topout::SolveRoute(route, rules);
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
    const topout::SolveResult whole = topout::SolveRoute(route, rules);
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

void BM_Solve10x30(benchmark::State& state) { Solve(state, 10, 30); }
void BM_Solve40x200(benchmark::State& state) { Solve(state, 40, 200); }

} // namespace

BENCHMARK(BM_HintSpikeTower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve10x30)->ArgName("jumps")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve40x200)->ArgName("jumps")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
