#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "app/Shell.h"
#include "engine/scene/Runtime.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/core/EventManager.h"
#include "game/menus/BaseMenu.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace topout {
namespace {

class NoDevice : public engine::Platform {
public:
    void PollInput(engine::Input&, double) override {}
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}
};

// The climb of a tutorial route places every climbing component with all it needs: none of
// them reports a missing channel or record when it wakes.
TEST(RouteReloadTest, ATutorialClimbPlacesEveryComponentWired) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    engine::ScopedLogCapture log;
    NoDevice device;
    rt.SetPlatform(&device);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(scenes::kStartScene);
    for (int i = 0; i < 300; ++i) rt.Frame(1.0 / 60);
    ASSERT_TRUE(rt.Asset<ClimbingData>("ClimbingData").routeRuntime);
    for (const auto& line : log.sink.Lines()) EXPECT_EQ(line.text.find("is not wired"), std::string::npos) << line.text;
    rt.SetPlatform(nullptr);
}

// Every climb loads its area scene anew; what the old scene's components subscribed must not
// pile up on the bus, however many climbs the player starts.
TEST(RouteReloadTest, TheBusHoldsAsManyHandlersAfterFortyClimbsAsAfterTwo) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    NoDevice device;
    rt.SetPlatform(&device);
    scenes::RegisterScenes(rt);
    scenes::SkipTutorial(rt);
    scenes::RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(scenes::kStartScene);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
    };
    frames(300); // the first climb, asked for at start-up

    // Two routes of two areas in turn, so every climb changes the scene.
    const std::vector<std::pair<std::string, std::string>> routes = {{"maple_crack", "AutumnLake"},
                                                                     {"right_left_right", "Alpine"}};
    std::vector<size_t> counts;
    for (int climb = 0; climb < 40; ++climb) {
        const auto& [route, area] = routes[static_cast<size_t>(climb) % routes.size()];
        ContentManager::instance()->currentArea = area;
        RaiseStartSequence(route);
        frames(300);
        ASSERT_EQ(rt.Asset<ClimbingData>("ClimbingData").routeRuntime->routeID, route);
        counts.push_back(EventManager::HandlerCount());
    }
    EXPECT_EQ(counts[38], counts[0]);
    EXPECT_EQ(counts[39], counts[1]);
    rt.SetPlatform(nullptr);
}

// Leaving a climb for the menus switches the menu pages back on; each time must not add
// another registration of every page.
TEST(RouteReloadTest, LeavingClimbsForTheMenusAddsNoHandlers) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    NoDevice device;
    rt.SetPlatform(&device);
    scenes::RegisterScenes(rt);
    scenes::SkipTutorial(rt);
    rt.LoadSceneNow(scenes::kStartScene);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
    };
    frames(120);
    std::vector<size_t> counts;
    for (int climb = 0; climb < 8; ++climb) {
        ContentManager::instance()->currentArea = "Alpine";
        RaiseStartSequence("right_left_right");
        frames(360);
        app::PressControl(rt, "pauseBtn");
        frames(60);
        app::PressControl(rt, "backBtn");
        frames(360);
        counts.push_back(EventManager::HandlerCount());
    }
    EXPECT_EQ(counts[7], counts[1]) << counts[0] << " " << counts[1] << " " << counts[2];
    rt.SetPlatform(nullptr);
}

} // namespace
} // namespace topout
