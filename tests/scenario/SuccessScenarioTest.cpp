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
#include "game/shell/ScreenDump.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

    engine::ScopedLogCapture log;
    fs::create_directories(folder / "data");
    engine::Runtime rt(ScratchOptions(folder));
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    topout::SuccessMenuManager* success = nullptr;
    std::vector<std::string> moves;
    int starsFilled = 0;
    bool pressed = false;
    InProcessRun run;
    run.timelineName = "success";
    run.route = kFirst.id;
    run.started = [&](engine::Runtime& started) {
        engine::GameObject* page = started.Find(topout::SuccessMenuManager::kMenuName);
        ASSERT_NE(page, nullptr);
        success = page->GetComponent<topout::SuccessMenuManager>();
    };
    run.watch = [&](engine::Runtime& played) {
        const std::string& shown = success->movesTextMesh->text;
        if (moves.empty() || moves.back() != shown) moves.push_back(shown);
        if (!pressed && played.time().unscaledTime >= next) {
            starsFilled = 0;
            for (const engine::Image* star : success->starObjects) starsFilled += star->color.g == success->starFilled.g;
            success->nextBtn->Press();
            pressed = true;
        }
    };
    ASSERT_NO_FATAL_FAILURE(PlayInProcess(rt, input, run));

    EXPECT_EQ(success->nameTextMesh->text, "You topped first_line!");
    EXPECT_EQ(moves, (std::vector<std::string>{"-", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(starsFilled, 3);
    const auto& climbing = rt.Asset<topout::ClimbingData>("ClimbingData");
    ASSERT_NE(climbing.routeRuntime, nullptr);
    EXPECT_EQ(climbing.routeRuntime->routeID, kSecond.id) << "Next led to the following route's climb";
    EXPECT_EQ(rt.activeScene()->name, "Alpine");
    EXPECT_TRUE(log.sink.Contains("Route second_line can be topped: True"));
}

// More than the dump's rounding in common: boxes that only touch do not.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
    const double ax = a[0], ay = a[1], aw = a[2], ah = a[3], bx = b[0], by = b[1], bw = b[2], bh = b[3];
    constexpr double kRounding = 0.25;
    return aw > 0 && ah > 0 && bw > 0 && bh > 0 && ax + kRounding < bx + bw && bx + kRounding < ax + aw &&
           ay + kRounding < by + bh && by + kRounding < ay + ah;
}

// Once the result is told, nothing of the success page (the replay button and the key hint
// among it) stands on the climber standing on the top, nor on a hold in view.
TEST(SuccessScenario, TheSuccessPageLeavesTheClimberAndTheTopHoldsInSight) {
    for (const engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1080, 1920},
                                       engine::Vector2{1920, 1080}, engine::Vector2{390, 844}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + " x " + std::to_string(static_cast<int>(size.y)));
        ScratchFolder folder;
        WriteContent(folder / "content", {kFirst, kSecond});
        Timeline input;
        const double topped = input.Taps(4.5, "up w up w up");
        const double told = topped + 6;
        input.Quit(told + 0.5);
        engine::Runtime rt(ScratchOptions(folder));
        rt.settings().SetInt("FirstPlay", 1);
        nlohmann::json dump;
        InProcessRun run;
        run.timelineName = "success";
        run.route = kFirst.id;
        run.screen = size;
        run.watch = [&](engine::Runtime& played) {
            if (dump.is_null() && played.time().unscaledTime >= told) dump = nlohmann::json::parse(topout::ScreenDumpJson(played));
        };
        ASSERT_NO_FATAL_FAILURE(PlayInProcess(rt, input, run));
        ASSERT_TRUE(dump.contains("wall"));
        const nlohmann::json& wall = dump["wall"];
        std::vector<std::string> seen;
        for (const nlohmann::json& control : dump["controls"]) {
            const std::string path = control["path"];
            if (path.rfind("UI/SUCCESS_MENU/", 0) != 0 || control["alpha"] < 0.05 || control["rect"].is_null()) continue;
            seen.push_back(control["name"]);
            EXPECT_FALSE(Overlap(control["rect"], wall["climber"]))
                << path << " " << control["rect"] << " covers the climber " << wall["climber"];
            for (const nlohmann::json& hold : wall["holds"])
                EXPECT_FALSE(Overlap(control["rect"], hold["rect"])) << path << " covers the hold at " << hold["cell"];
        }
        EXPECT_NE(std::find(seen.begin(), seen.end(), "replayBtn"), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), "KeyHintText"), seen.end());
    }
}

} // namespace
} // namespace scenario_test
