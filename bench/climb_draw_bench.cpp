#include "engine/render/Renderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlFloor.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The areas a climb can be drawn in: the first route's wall in each place's scenery.
constexpr const char* kAreas[] = {"Alpine", "AutumnLake", "IslandSpikes", "SeaCliff", "DesertTower"};

// A content folder whose catalogue puts the first route in `area`, so its wall stands there.
std::string ContentFor(const std::string& area) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("topout_bench_" + area);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "metadataFile.json")
        << "{\"routes\": [{\"routeID\": \"right_left_right\", \"sceneID\": \"" << area
        << "\", \"displayName\": \"Right Left Right\", \"grade\": 1, \"unlockPoints\": 0, \"moveGoals\": [22, 19, 16]}],"
           " \"areas\": [{\"sceneID\": \"" << area << "\", \"displayName\": \"" << area << "\", \"unlockPoints\": 0}]}\n";
    return dir.string();
}

// Drawing one frame of a climb in software at 540 x 960 (or tall, 1080 x 1920, or wide,
// 1920 x 1080, where the scenery shows on both sides of the wall): the area's scenery, the wall
// with its holds, bolts and overlays, and the HUD, exactly as the headless backend presents it,
// the camera holding still or moving a little every frame. The counters set it beside SDL's
// floor measured in the same run (a finished picture copied, handed to a texture, drawn and
// presented by SDL's software renderer): `floor_us` and `ratio` (frame / floor, medians), with
// the triangles and pixels the last frame drew (`triangles`, `pixels`).
void ClimbingFrame(benchmark::State& state, const std::string& area, bool moving, int width, int height) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.contentDir = ContentFor(area);
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.input.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    engine::Renderer& renderer = rt.EnableDrawing();
    // The controls were chosen on an earlier evening: no first-play card over the wall.
    rt.settings().SetInt("FirstPlay", 1);
    headless::HeadlessPlatform platform({}, true);
    rt.SetPlatform(&platform);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(scenes::kStartScene);
    // The climb starts about four seconds in and the intro's camera hands over soon after.
    for (int i = 0; i < 360; ++i) rt.Frame(1.0 / 60);
    if (!rt.activeScene() || rt.activeScene()->name != area) state.SkipWithError("the climb did not start");
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* eye = camera ? &camera->transform() : nullptr;
    if (moving && !eye) state.SkipWithError("no camera to move");
    std::vector<double> samples;
    long frame = 0;
    for (auto _ : state) {
        if (moving && eye) eye->localPosition.y += (++frame % 2 ? 0.01f : -0.01f);
        const auto start = Clock::now();
        platform.Present(renderer.BuildFrame(rt, rt.input.screenSize), renderer.textures());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    std::string driver;
    const double floor = sdl::SoftwareFloorMicros(width, height, 200, &driver);
    if (floor < 0) state.SkipWithError("SDL opens no window, so there is no floor to compare with");
    state.SetLabel(area + ", floor on SDL's " + driver + " driver");
    const double median = samples.empty() ? 0 : samples[samples.size() / 2];
    state.counters["frame_us"] = median;
    state.counters["floor_us"] = floor;
    state.counters["ratio"] = floor > 0 ? median / floor : 0;
    state.counters["triangles"] = static_cast<double>(platform.drawStats().triangles);
    state.counters["pixels"] = static_cast<double>(platform.drawStats().pixels);
    rt.SetPlatform(nullptr);
}

// The Alpine climb at 540 x 960 and at 1080 x 1920 (first argument 0 or 1), the camera still
// (second argument 0) or moving (1).
void BM_ClimbingFrameDrawn(benchmark::State& state) {
    const bool big = state.range(0) != 0;
    ClimbingFrame(state, "Alpine", state.range(1) != 0, big ? 1080 : 540, big ? 1920 : 960);
}
BENCHMARK(BM_ClimbingFrameDrawn)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The same climb in every area (the first argument: its place in kAreas), the camera moving,
// portrait (second argument 0) or wide (1), to set each place's scenery beside the others.
void BM_ClimbingFrameDrawnIn(benchmark::State& state) {
    const auto area = static_cast<size_t>(state.range(0));
    const bool wide = state.range(1) != 0;
    ClimbingFrame(state, kAreas[area], true, wide ? 1920 : 540, wide ? 1080 : 960);
}
BENCHMARK(BM_ClimbingFrameDrawnIn)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
