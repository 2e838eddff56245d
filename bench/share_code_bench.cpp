// Share codes: the code of the longest packaged route made and read back, and of the generated
// 64 x 512 wall, the largest a route may be.

#include "bench/BigRoute.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentRecords.h"
#include "game/content/ShareCode.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

topout::RouteContent Route(const std::string& json) {
    topout::RouteContent route;
    std::string error;
    topout::ParseRouteContent(json, route, error);
    return route;
}

// Reads the file whole through its stream buffer, then parses it as a generated wall's text is
// parsed.
topout::RouteContent Packaged(const std::string& id) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/routes/" + id + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return Route(text.str());
}

// The route arrives already parsed, so the loop times encoding alone. The code string is reused
// from pass to pass, and its length after the last one becomes the counter.
void Encode(benchmark::State& state, const topout::RouteContent& route) {
    std::string code, problem;
    for (auto _ : state) {
        topout::EncodeShareCode(route, code, problem);
        benchmark::DoNotOptimize(code);
    }
    state.counters["characters"] = static_cast<double>(code.size());
}

void Decode(benchmark::State& state, const topout::RouteContent& route) {
    std::string code, problem;
    // Encoded once before the loop, so making the code is no part of the decoding time.
    topout::EncodeShareCode(route, code, problem);
    // Declared outside the loop: each pass decodes into the same route object.
    topout::RouteContent back;
    for (auto _ : state) benchmark::DoNotOptimize(topout::DecodeShareCode(code, "shared", back, problem));
}

void BM_ShareCodeEncodeLongNoon(benchmark::State& state) { Encode(state, Packaged("long_noon")); }
void BM_ShareCodeDecodeLongNoon(benchmark::State& state) { Decode(state, Packaged("long_noon")); }
void BM_ShareCodeEncodeLargestWall(benchmark::State& state) {
    // 64 x 512 gives 32,768 cells, each with a hold code and a lock string; the text is built and
    // parsed before Encode starts its loop.
    Encode(state, Route(bench::BigRouteJson("bench_wall", 64, 512)));
}
void BM_ShareCodeDecodeLargestWall(benchmark::State& state) {
    Decode(state, Route(bench::BigRouteJson("bench_wall", 64, 512)));
}

BENCHMARK(BM_ShareCodeEncodeLongNoon);
BENCHMARK(BM_ShareCodeDecodeLongNoon);
// The large wall is reported in milliseconds, while the packaged route keeps the library's default
// of nanoseconds.
BENCHMARK(BM_ShareCodeEncodeLargestWall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShareCodeDecodeLargestWall)->Unit(benchmark::kMillisecond);

} // namespace
