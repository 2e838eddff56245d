// A climb to the top and on to the next route, played headless from start-up in-process, so the
// success page can be watched while it tells the result.

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ClimbingData.h"
#include "game/menus/result/SuccessMenuManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenario_test {
namespace {

// Straight up from the start: five moves to the top, three stars at five.
const RouteSpec kFirst{"first_line", "Alpine", {"060", "040", "040", "070", "040"}, {9, 7, 5}};
const RouteSpec kSecond{"second_line", "Alpine", {"060", "040", "070", "040"}, {9, 7, 5}};

TEST(SuccessScenario, ATopIsToldOnTheSuccessPageAndNextClimbsTheFollowingRoute) {
    ScratchFolder folder;
    WriteContent(folder / "content", {kFirst, kSecond});
    Timeline input;
    const double topped = input.Taps(4.5, "up w up w up");
    // Next once the result has been told (1 s after the top, about 3 s of telling).
    const double next = topped + 6;
    input.Quit(next + 9);
    const headless::TimelineParse script = headless::ParseTimeline(input.Text(), "success");
    ASSERT_TRUE(script.ok()) << script.error->ToString();

    engine::ScopedLogCapture log;
    fs::create_directories(folder / "data");
    engine::RuntimeOptions options;
    options.dataDir = (folder / "data").string();
    options.contentDir = (folder / "content").string();
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    rt.input.screenSize = {540, 960};
    bool quit = false;
    headless::HeadlessPlatform platform(script.events);
    platform.onCommand = [&](const headless::TimelineEvent& e) { quit = e.kind == headless::EventKind::Quit; };
    rt.SetPlatform(&platform);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, kFirst.id);
    rt.LoadSceneNow(scenes::kStartScene);

    engine::GameObject* page = rt.Find(topout::SuccessMenuManager::kMenuName);
    ASSERT_NE(page, nullptr);
    auto* success = page->GetComponent<topout::SuccessMenuManager>();
    std::vector<std::string> moves;
    int starsFilled = 0;
    bool pressed = false;
    while (!quit && rt.time().unscaledTime < 40) {
        rt.Frame(1.0 / 60);
        const std::string& shown = success->movesTextMesh->text;
        if (moves.empty() || moves.back() != shown) moves.push_back(shown);
        if (!pressed && rt.time().unscaledTime >= next) {
            starsFilled = 0;
            for (const engine::Image* star : success->starObjects) starsFilled += star->color.g == success->starFilled.g;
            success->nextBtn->Press();
            pressed = true;
        }
    }
    rt.SetPlatform(nullptr);
    ASSERT_TRUE(quit);

    EXPECT_EQ(success->nameTextMesh->text, "You topped first_line!");
    EXPECT_EQ(moves, (std::vector<std::string>{"-", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(starsFilled, 3);
    const auto& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");
    ASSERT_NE(climbing.routeRuntime, nullptr);
    EXPECT_EQ(climbing.routeRuntime->routeID, kSecond.id) << "Next led to the following route's climb";
    EXPECT_EQ(rt.activeScene()->name, "Alpine");
    EXPECT_TRUE(log.sink.Contains("Route second_line can be topped: True"));
}

} // namespace
} // namespace scenario_test
