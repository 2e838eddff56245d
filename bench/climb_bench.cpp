// The climbing game's hot spots: a frame of a climb in progress, building a large grid, and
// reading the catalogue with a season's worth of route files.

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentJson.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentRecords.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60;

// A player who moves the hands right and back again every half second: on the first route
// both cells are large holds, so the climb goes on for ever.
class SteadyClimber : public engine::Platform {
public:
    void PollInput(engine::Input& input, double) override {
        const long frame = frames++;
        const engine::Key key = (frame / kEvery) % 2 ? engine::Key::Left : engine::Key::Right;
        if (frame % kEvery == 0) input.SetKey(key, true);
        if (frame % kEvery == 3) input.SetKey(key, false);
    }
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}

private:
    static constexpr long kEvery = 30;
    long frames = 0;
};

// Counts the moves the referee accepts, so the figure shows the climber really climbed.
class MoveCounter : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view text) override { moves += text == "Go for it!"; }
    long moves = 0;
};

// A whole frame of the Alpine scene during a climb of its first route (no drawing exists yet, so
// the frame is all update), the climber making a move now and then.
void BM_ClimbingFrame(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.input.screenSize = {540, 960};
    // The controls were chosen on an earlier evening: no first-play card holds the moves back.
    rt.settings().SetInt("FirstPlay", 1);
    SteadyClimber climber;
    rt.SetPlatform(&climber);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "right_left_right");
    // The first route teaches its moves one by one; the climber here knows them.
    scenes::SkipTutorial(rt);
    rt.LoadSceneNow(scenes::kStartScene);
    // The climb starts about four seconds in.
    for (int i = 0; i < 300; ++i)
        rt.Frame(kStep);
    if (!rt.activeScene() || rt.activeScene()->name != "Alpine")
        state.SkipWithError("the climb did not start");
    MoveCounter counter;
    engine::Log::AddSink(&counter);
    for (auto _ : state)
        rt.Frame(kStep);
    engine::Log::RemoveSink(&counter);
    state.counters["moves"] = static_cast<double>(counter.moves);
    state.counters["frames_per_move"] =
        counter.moves ? static_cast<double>(state.iterations()) / static_cast<double>(counter.moves) : 0;
    if (counter.moves == 0) state.SkipWithError("no move was made: the frames measured no climb");
    rt.SetPlatform(nullptr);
}
// A fixed ten seconds of climbing (twenty moves), so every run is a climb and not a pause.
BENCHMARK(BM_ClimbingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same climb on a 40 x 200 wall with a hold in every cell: 8,000 holds, none of
// which has anything to do in a frame, so the frame should cost what it costs on a small wall.
void BM_ClimbingFrameDenseWall(benchmark::State& state) {
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "topout_dense_wall_bench";
    std::filesystem::create_directories(content / "routes");
    {
        std::ofstream route(content / "routes" / "right_left_right.json");
        route << R"({"routeData": {"routeID": "right_left_right", "routeName": "Dense", "gymID": "topout",)"
              << R"( "grade": 1, "dimensions": {"x": 40, "y": 200}, "starMoves": [22, 19, 16], "boulderID": 0,)"
              << R"( "holdColor": 0, "canTop": true}, "holdsData": {"routeID": "right_left_right", "holdArrayFlat": [)";
        // Large holds everywhere, the start in the middle of the bottom row, the top along the top.
        for (int i = 0; i < 40 * 200; ++i) route << (i ? "," : "") << (i == 20 ? 7 : i >= 40 * 199 ? 6 : 4);
        route << R"(], "lockArrayFlat": [], "dimensions": {"x": 40, "y": 200}}})";
    }
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.contentDir = content.string();
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.input.screenSize = {540, 960};
    // The controls were chosen on an earlier evening: no first-play card holds the moves back.
    rt.settings().SetInt("FirstPlay", 1);
    SteadyClimber climber;
    rt.SetPlatform(&climber);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "right_left_right");
    scenes::SkipTutorial(rt);
    rt.LoadSceneNow(scenes::kStartScene);
    for (int i = 0; i < 300; ++i)
        rt.Frame(kStep);
    if (!rt.activeScene() || rt.activeScene()->name != "Alpine")
        state.SkipWithError("the climb did not start");
    MoveCounter counter;
    engine::Log::AddSink(&counter);
    for (auto _ : state)
        rt.Frame(kStep);
    engine::Log::RemoveSink(&counter);
    state.counters["moves"] = static_cast<double>(counter.moves);
    if (counter.moves == 0) state.SkipWithError("no move was made: the frames measured no climb");
    rt.SetPlatform(nullptr);
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_ClimbingFrameDenseWall)->Unit(benchmark::kMicrosecond)->Iterations(600);

std::string Packaged(const std::string& name) {
    const engine::Resources resources("", TOPOUT_ASSETS_DIR);
    return resources.LoadText(name).value_or("");
}

// A 40 x 200 wall with every hold code and a lock on every seventh cell, built with the
// shipped hold mapping.
void BM_BuildLargeGrid(benchmark::State& state) {
    topout::HoldMappingTable editor;
    std::string error;
    if (!topout::ParseHoldMapping(Packaged("holdMapping"), editor.colorMappings, error)) {
        state.SkipWithError(("holdMapping: " + error).c_str());
        return;
    }
    topout::RouteToGridCreator creator;
    creator.holdMapping = &editor;
    topout::GridData grid;
    grid.gridCreator = &creator;

    topout::RouteRuntime route;
    route.routeID = "large";
    route.dimensions = {40, 200};
    route.holds.routeID = route.routeID;
    route.holds.dimensions = route.dimensions;
    const int cells = 40 * 200;
    for (int i = 0; i < cells; ++i) {
        route.holds.holdArrayFlat.push_back((i * 7 + i / 40) % 8);
        route.holds.lockArrayFlat.push_back(i % 7 == 0 ? "1001" : "0000");
    }
    for (auto _ : state) {
        grid.CreatePointsFromGymData(route);
        benchmark::DoNotOptimize(grid.GetPointAt({39, 199, 0}));
    }
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(BM_BuildLargeGrid)->Unit(benchmark::kMicrosecond);

// The catalogue once and 50 route files (the ten packaged ones five times over), each read
// through the resources and parsed.
void BM_ReadCatalogueAndFiftyRoutes(benchmark::State& state) {
    const engine::Resources resources("", TOPOUT_ASSETS_DIR);
    for (auto _ : state) {
        topout::Metadata catalogue;
        std::string error;
        const auto text = resources.LoadText(topout::ContentManager::kCatalogueResource);
        if (!text || !topout::ParseMetadata(*text, catalogue, error) || catalogue.routes.empty()) {
            state.SkipWithError("the catalogue cannot be read");
            return;
        }
        for (size_t i = 0; i < 50; ++i) {
            const auto route =
                resources.LoadText("routes/" + catalogue.routes[i % catalogue.routes.size()].routeID);
            topout::RouteContent content;
            if (!route || !topout::ParseRouteContent(*route, content, error)) {
                state.SkipWithError("a route file cannot be read");
                return;
            }
            benchmark::DoNotOptimize(content.holdsData.holdArrayFlat.data());
        }
    }
}
BENCHMARK(BM_ReadCatalogueAndFiftyRoutes)->Unit(benchmark::kMillisecond);

} // namespace
