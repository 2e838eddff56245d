// A climb driven through the in-climb page's controls by name, in-process so that the bus can be
// watched: the same runtime, scenes and headless platform the shell puts together.

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "tests/game/BusJournal.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// Five shipped routes topped with three stars: the tutorial is done and the jumps are open.
const std::string kSeasonedSave = SaveFileText({{"right_left_right", 3, 1, 16, true, true},
                                                {"count_your_steps", 3, 1, 18, true, true},
                                                {"gravity_is_real", 3, 1, 23, true, true},
                                                {"alpine_arete", 3, 1, 40, true, true},
                                                {"maple_crack", 3, 1, 34, true, true}});

const std::string kControlsChosen = R"({"ints":{"FirstPlay":1},"strings":{}})";

class ClimbMenuScenario : public ::testing::Test {
protected:
    ScratchFolder folder;
    engine::ScopedLogCapture log;
    flow_test::BusJournal* journal = nullptr;

    // Runs `route` from start-up with `input`; `watch` runs after every frame.
    void Play(const std::string& route, const Timeline& input, engine::Runtime& rt,
              const std::function<void()>& watch = {}) {
        const auto follow = [this](engine::Runtime& started) {
            journal = &KeepJournal(started, {"MENU_TRANSITION_STARTED", "MENU_TRANSITION_COMPLETE", "AREA_SELECTED",
                                             "PAUSE_GAME", "ROUTE_ABORTED", "SOUND_TOGGLE"});
        };
        PlayInProcess(rt, input,
                      {.timelineName = "menus", .route = route, .limit = 30, .started = follow,
                       .watch = [&watch](engine::Runtime&) { if (watch) watch(); }});
    }

    engine::RuntimeOptions Options(const std::string& settings) {
        const fs::path data = folder / "data";
        WriteFile(data / "saveGameJson.json", kSeasonedSave);
        if (!settings.empty()) WriteFile(data / "settings.json", settings);
        return RunOptions(data);
    }
};

TEST_F(ClimbMenuScenario, PauseSwitchesWriteTheSettingsAndBackFromTheClimbLandsOnTheRoutePage) {
    Timeline input;
    double t = 5;
    for (const char* name : {"pauseBtn", "vibrateToggle", "holdsToggle", "soundToggle",
                             "virtualButtonsToggle", "unpauseBtn", "pauseBtn", "backBtn"}) {
        input.Press(t, name);
        t += 0.3;
    }
    input.Quit(t + 1);
    // The controls were chosen on an earlier climb: no card over the page.
    engine::Runtime rt(Options(kControlsChosen));
    Play("right_left_right", input, rt);

    EXPECT_EQ(rt.settings().GetString("Vibrate"), "False");
    EXPECT_EQ(rt.settings().GetString("Holds"), "False");
    EXPECT_TRUE(log.sink.Contains("Sound toggled False"));
    // The pause page only announces the on-screen buttons; the climbing scene's panel stores it.
    EXPECT_EQ(rt.settings().GetString("VirtualButtons"), "True");
    const std::vector<std::string> expected = {"PAUSE_GAME:PAUSE_GAME",
                                               "SOUND_TOGGLE:False",
                                               "PAUSE_GAME:UNPAUSE_GAME",
                                               "PAUSE_GAME:PAUSE_GAME",
                                               "MENU_TRANSITION_STARTED:ROUTE_MENU",
                                               "AREA_SELECTED:Alpine",
                                               "PAUSE_GAME:PAUSE_GAME",
                                               "ROUTE_ABORTED:",
                                               "MENU_TRANSITION_COMPLETE:ROUTE_MENU"};
    auto at = journal->entries.begin();
    for (const std::string& entry : expected) {
        at = std::find(at, journal->entries.end(), entry);
        ASSERT_NE(at, journal->entries.end()) << "missing, or out of order: " << entry;
    }
    // The menus are back and the in-climb page is gone with its transition.
    EXPECT_NE(rt.Find("UI"), nullptr);
    EXPECT_EQ(rt.Find("GAME"), nullptr);
}

// The save is read when the area scene wakes, after the route has already been announced: the
// jump button must still show on the first climb of a run.
TEST_F(ClimbMenuScenario, TheJumpButtonShowsOnTheFirstClimbWhenJumpingIsUnlocked) {
    Timeline input;
    input.Quit(6);
    engine::Runtime rt(Options(R"({"ints":{},"strings":{"VirtualButtons":"True"}})"));
    bool shownInClimb = false;
    Play("right_left_right", input, rt, [&] {
        if (log.sink.Contains("jumpEnabler: True") && rt.Find("VB_Jump")) shownInClimb = true;
    });
    EXPECT_TRUE(log.sink.Contains("jumpEnabler: True"));
    EXPECT_TRUE(shownInClimb);
}

} // namespace
} // namespace scenario_test
