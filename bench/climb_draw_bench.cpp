#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

// Drawing one frame of a climb in software at 540 x 960: the Alpine scenery, the wall with its
// holds, bolts and overlays, and the HUD, exactly as the headless backend presents it. Compare
// with BM_RenderFloor of the same run.
void BM_ClimbingFrameDrawn(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.input.screenSize = {540, 960};
    engine::Renderer& renderer = rt.EnableDrawing();
    headless::HeadlessPlatform platform({}, true);
    rt.SetPlatform(&platform);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(scenes::kStartScene);
    // The climb starts about four seconds in and the intro's camera hands over soon after.
    for (int i = 0; i < 360; ++i) rt.Frame(1.0 / 60);
    if (!rt.activeScene() || rt.activeScene()->name != "Alpine") state.SkipWithError("the climb did not start");
    for (auto _ : state) platform.Present(renderer.BuildFrame(rt, rt.input.screenSize), renderer.textures());
    rt.SetPlatform(nullptr);
}
BENCHMARK(BM_ClimbingFrameDrawn)->Unit(benchmark::kMicrosecond);

} // namespace
