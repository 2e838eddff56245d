// The daily route climbed from start-up, headless and in-process: the day's record in the save,
// the streak on the success page, and the title's button that leads to the same climb.

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/Controls.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentJson.h"
#include "game/daily/DailyRoute.h"
#include "game/editor/RouteCheck.h"
#include "game/menus/choice/TitleMenuManager.h"
#include "game/menus/result/SuccessMenuManager.h"
#include "game/solver/RouteSolver.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenario_test {
namespace {

const topout::DailyDate kToday{2027, 1, 3};

// The keys of the solver's moves: arrows for the hands, W A S D for the feet.
std::string KeysOf(const topout::SolveResult& plan) {
    std::string keys;
    for (const topout::SolverMove& move : plan.moves) {
        const engine::Vector3 d = move.direction;
        const bool hands = move.bodyPart == 0;
        const char* key = d.x < 0   ? (hands ? "left" : "a")
                          : d.x > 0 ? (hands ? "right" : "d")
                          : d.y > 0 ? (hands ? "up" : "w")
                                    : (hands ? "down" : "s");
        keys += std::string(keys.empty() ? "" : " ") + key;
    }
    return keys;
}

// A headless game from start-up on the packaged content, the player's date set to kToday.
struct DailyRun {
    ScratchFolder folder;
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<headless::HeadlessPlatform> platform;
    bool quit = false;

    void Start(const Timeline& input, bool launchDaily, const std::string& save = "") {
        const headless::TimelineParse script = headless::ParseTimeline(input.Text(), "daily");
        ASSERT_TRUE(script.ok()) << script.error->ToString();
        fs::create_directories(folder / "data");
        if (!save.empty()) WriteFile(folder / "data" / "saveGameJson.json", save);
        engine::RuntimeOptions options;
        options.dataDir = (folder / "data").string();
        options.assetsDir = TOPOUT_ASSETS_DIR;
        options.deterministicFiles = true;
        rt = std::make_unique<engine::Runtime>(options);
        rt->settings().SetInt("FirstPlay", 1);
        rt->input.screenSize = {540, 960};
        platform = std::make_unique<headless::HeadlessPlatform>(script.events);
        platform->onCommand = [this](const headless::TimelineEvent& e) {
            quit = e.kind == headless::EventKind::Quit;
        };
        rt->SetPlatform(platform.get());
        scenes::RegisterScenes(*rt);
        scenes::SetToday(*rt, kToday);
        if (launchDaily) scenes::RequestDaily(*rt, "");
        rt->LoadSceneNow(scenes::kStartScene);
    }
    void RunUntilQuit(double limit) {
        while (!quit && rt->time().unscaledTime < limit)
            rt->Frame(1.0 / 60);
        rt->SetPlatform(nullptr);
    }
    std::string Save() const { return ReadFile(folder / "data" / "saveGameJson.json"); }
};

topout::SolveResult PlanOfToday() {
    const engine::Resources assets("", TOPOUT_ASSETS_DIR);
    topout::SolverRules rules;
    std::string error;
    EXPECT_TRUE(topout::LoadSolverRules(assets, false, rules, error)) << error;
    return topout::SolveRoute(topout::MakeDailyRoute(kToday, false, rules).content, rules);
}

// Yesterday done, today topped by the fewest moves: two days in a row, the day's best kept with
// its day and not among the routes, whose stars open areas.
TEST(DailyScenario, ATopOfTheDayIsKeptWithItsDayAndTheSuccessPageShowsTheStreak) {
    const topout::SolveResult plan = PlanOfToday();
    ASSERT_TRUE(plan.solvable);
    DailyRun run;
    Timeline input;
    const double topped = input.Taps(4.5, KeysOf(plan));
    input.Quit(topped + 5);
    run.Start(input, true,
              R"({"levels":[],"stars":[],"attempts":[],"bestMoves":[],"sends":[],"flashes":[],)"
              R"("daily":[{"date":"2027-01-02","bestMoves":30,"done":true}]})");
    run.RunUntilQuit(plan.moves.size() * 1.0 + 20);
    ASSERT_TRUE(run.quit);

    EXPECT_TRUE(run.log.sink.Contains("Route daily-2027-01-03 can be topped: True"));
    auto* success =
        run.rt->Find(topout::SuccessMenuManager::kMenuName)->GetComponent<topout::SuccessMenuManager>();
    EXPECT_EQ(success->nameTextMesh->text, "You topped Daily 3 Jan!");
    EXPECT_EQ(success->streakText->text, "DAILY STREAK: 2 DAYS IN A ROW");
    EXPECT_FALSE(success->captionText->gameObject().activeSelf()) << "the streak takes the caption's place";
    topout::SaveGame save;
    std::string error;
    ASSERT_TRUE(topout::ParseSaveGame(run.Save(), save, error)) << error;
    EXPECT_TRUE(save.levels.empty()) << run.Save();
    ASSERT_EQ(save.daily.size(), 2u) << run.Save();
    EXPECT_EQ(save.daily[1].date, "2027-01-03");
    EXPECT_EQ(save.daily[1].bestMoves, plan.optimum);
    EXPECT_TRUE(save.daily[1].done);
}

// The button is there for every way of pressing: the arrows and Return (the first arrow rings
// Play, the next the button above it), a click on it; a player whose stars have opened the jumps gets the
// day's jump form.
TEST(DailyScenario, TheTitleButtonNamesTheDayAndClimbsItsRoute) {
    std::string fifteenStars =
        R"({"levels":["a","b","c","d","e"],"stars":[3,3,3,3,3],"attempts":[1,1,1,1,1],)"
        R"("bestMoves":[9,9,9,9,9],"sends":[true,true,true,true,true],)"
        R"("flashes":[false,false,false,false,false]})";
    struct Case {
        const char* how;
        bool keys;
        std::string save;
        const char* route;
    };
    const Case cases[] = {
        {"keys", true, "", "daily-2027-01-03"},
        {"click", false, "", "daily-2027-01-03"},
        {"jumps open", false, fifteenStars, "daily-2027-01-03-jumps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DailyRun run;
        Timeline input;
        if (c.keys) {
            input.Taps(2, "up up return");
        } else {
            // The middle of the button on a 540 x 960 screen.
            input.Click(2, 270, 571);
        }
        input.Quit(8);
        run.Start(input, false, c.save);
        auto* title = run.rt->Find("TITLE_MENU")->GetComponent<topout::TitleMenuManager>();
        ASSERT_NE(title->dailyBtn, nullptr);
        EXPECT_EQ(title->dailyBtn->gameObject().GetComponent<engine::ButtonGraphic>()->label,
                  "Daily route \u00b7 3 Jan");
        run.RunUntilQuit(10);
        const auto& climbing = run.rt->Asset<topout::ClimbingData>("ClimbingData");
        ASSERT_NE(climbing.routeRuntime, nullptr);
        EXPECT_EQ(climbing.routeRuntime->routeID, c.route);
    }
}

// A player past the tutorial with two stars has not opened Autumn Lake, where this day's walk
// would climb: it climbs in Alpine instead, and leaving it by the pause page goes back to the
// title it was chosen on, not to an area's routes.
TEST(DailyScenario, TheDayIsClimbedInAnOpenAreaAndLeftForTheTitle) {
    DailyRun run;
    Timeline input;
    input.Quit(14);
    run.Start(input, true,
              R"({"levels":["right_left_right","count_your_steps"],"stars":[1,1],"attempts":[1,1],)"
              R"("bestMoves":[30,30],"sends":[true,true],"flashes":[false,false]})");
    while (run.rt->time().unscaledTime < 8)
        run.rt->Frame(1.0 / 60);
    EXPECT_TRUE(run.log.sink.Contains("daily route 2027-01-03: optimum 27, grade 2, in Alpine"));
    EXPECT_EQ(run.rt->activeScene()->name, "Alpine");
    engine::Button* pause = engine::FindUsableControl(*run.rt, "pauseBtn");
    ASSERT_NE(pause, nullptr);
    pause->Press();
    run.rt->Frame(1.0 / 60);
    engine::Button* leave = engine::FindUsableControl(*run.rt, "GAME/backBtn");
    ASSERT_NE(leave, nullptr);
    leave->Press();
    run.RunUntilQuit(16);
    auto* title = run.rt->Find("TITLE_MENU")->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(title->interactable) << "the title is back";
}

} // namespace
} // namespace scenario_test
