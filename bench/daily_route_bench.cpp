// The day's route as the title's button makes it: drawn, proven and graded, in both forms, over
// a run of days (some need more draws than others), under the tables the game ships with.

#include "engine/store/Resources.h"
#include "game/daily/DailyRoute.h"
#include "game/editor/RouteCheck.h"
#include "game/solver/RouteSolver.h"

#include <benchmark/benchmark.h>

namespace {

void MakeDaily(benchmark::State& state) {
    const bool jumps = state.range(0) != 0;
    const engine::Resources tables("", TOPOUT_ASSETS_DIR);
    topout::SolverRules rules;
    std::string error;
    topout::LoadSolverRules(tables, jumps, rules, error);
    const std::int64_t first = topout::DayNumber({2027, 1, 3});
    std::int64_t day = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(topout::MakeDailyRoute(topout::DateOfDay(day), jumps, rules).optimum);
        day = first + (day - first + 1) % 28;
    }
}
BENCHMARK(MakeDaily)->Arg(0)->Arg(1)->ArgName("jumps")->Unit(benchmark::kMillisecond);

} // namespace
