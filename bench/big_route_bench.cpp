// A dense 40 x 200 route, made up here and never packaged: every cell a hold, a lock on every
// seventh. Loading it, the update, and the drawn frame should cost about what the small routes
// do, because only the rows on screen are drawn.

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "bench/BigRoute.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60;
// The big wall stands in for a packaged route, so the catalogue and its area take it as it is.
constexpr const char* kRoute = "right_left_right";

std::string WriteBigRoute(int columns = 40, int rows = 200) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("topout_big_route_" + std::to_string(columns) + "x" + std::to_string(rows));
    std::filesystem::create_directories(folder / "routes");
    std::ofstream(folder / "routes" / (std::string(kRoute) + ".json")) << bench::BigRouteJson(kRoute, columns, rows);
    return folder.string();
}

// Moves the hands right and back every half second, so the camera follows a climb.
class SteadyHands : public engine::Platform {
public:
    explicit SteadyHands(engine::Platform& drawing) : inner(drawing) {}
    void PollInput(engine::Input& input, double now) override {
        inner.PollInput(input, now);
        const long frame = frames++;
        const engine::Key key = (frame / 30) % 2 ? engine::Key::Left : engine::Key::Right;
        if (frame % 30 == 0) input.SetKey(key, true);
        if (frame % 30 == 3) input.SetKey(key, false);
    }
    void Present(const engine::DrawList& frame, const engine::TextureStore& textures) override {
        inner.Present(frame, textures);
    }

private:
    engine::Platform& inner;
    long frames = 0;
};

// Counts the moves the referee accepts, so the figures show the climber really climbed.
class MoveCounter : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view text) override { moves += text == "Go for it!"; }
    long moves = 0;
};

using Clock = std::chrono::steady_clock;
double Micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}
double Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const size_t at = std::min(samples.size() - 1, static_cast<size_t>(percent / 100 * samples.size()));
    return samples[at];
}

// Frames of a climb under way, timed one by one; `draw` draws every frame. An empty `content`
// climbs the packaged route. Beside the frame's p50 and p99: the load's own frame, the frames
// over 16.7 ms in the seven seconds after it, the moves made and the peak memory.
void RunBigRoute(benchmark::State& state, const std::string& content, bool draw) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.contentDir = content;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.input.screenSize = {540, 960};
    if (draw) rt.EnableDrawing();
    // The controls were chosen on an earlier evening: no first-play card holds the moves back.
    rt.settings().SetInt("FirstPlay", 1);
    headless::HeadlessPlatform drawing({}, draw);
    SteadyHands hands(drawing);
    rt.SetPlatform(&hands);
    scenes::RegisterScenes(rt);
    // A big wall is climbed freely: its stand-in's lessons are no part of what is measured.
    scenes::SkipTutorial(rt);
    scenes::RequestRoute(rt, kRoute);
    rt.LoadSceneNow(scenes::kStartScene);
    // The frame that builds the climbing scene is the route's load.
    double load = 0;
    for (int i = 0; i < 600 && !(rt.activeScene() && rt.activeScene()->name == "Alpine"); ++i) {
        const auto start = Clock::now();
        rt.Frame(kStep);
        load = Micros(start, Clock::now());
    }
    if (!rt.activeScene() || rt.activeScene()->name != "Alpine") {
        state.SkipWithError("the climb did not start");
        rt.SetPlatform(nullptr);
        return;
    }
    // Through the intro until the climb is under way, counting the frames too long for 60 Hz.
    int slow = 0;
    for (int i = 0; i < 420; ++i) {
        const auto start = Clock::now();
        rt.Frame(kStep);
        slow += Micros(start, Clock::now()) > 1e6 / 60;
    }
    MoveCounter counter;
    engine::Log::AddSink(&counter);
    std::vector<double> frame;
    for (auto _ : state) {
        const auto start = Clock::now();
        rt.Frame(kStep);
        frame.push_back(Micros(start, Clock::now()));
    }
    engine::Log::RemoveSink(&counter);
    state.counters["moves"] = static_cast<double>(counter.moves);
    if (counter.moves == 0) state.SkipWithError("no move was made: the frames measured no climb");
    state.counters["load_ms"] = load / 1000;
    state.counters["slow_frames_after_load"] = slow;
    state.counters["frame_us_p50"] = Percentile(frame, 50);
    state.counters["frame_us_p99"] = Percentile(frame, 99);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    rt.SetPlatform(nullptr);
}

void BM_BigRouteUpdate(benchmark::State& state) { RunBigRoute(state, WriteBigRoute(), false); }
BENCHMARK(BM_BigRouteUpdate)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The largest route the game plays, its update alone.
void BM_LargestRouteUpdate(benchmark::State& state) { RunBigRoute(state, WriteBigRoute(64, 512), false); }
BENCHMARK(BM_LargestRouteUpdate)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_BigRouteDrawn(benchmark::State& state) { RunBigRoute(state, WriteBigRoute(), true); }
BENCHMARK(BM_BigRouteDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The largest route the game plays: only the rows near the view have holds and bolts.
void BM_LargestRouteDrawn(benchmark::State& state) { RunBigRoute(state, WriteBigRoute(64, 512), true); }
BENCHMARK(BM_LargestRouteDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The packaged route the big one is compared with, climbed and drawn the same way.
void BM_SmallRouteDrawn(benchmark::State& state) { RunBigRoute(state, "", true); }
BENCHMARK(BM_SmallRouteDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
