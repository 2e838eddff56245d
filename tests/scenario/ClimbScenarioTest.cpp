// Whole climbs played headless from start-up: the real scenes, a scripted player, and what a
// run leaves behind (the log, the save file, the exit status).

#include "app/Shell.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveController.h"
#include "game/animation/jump/JumpUI.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/shell/ScreenDump.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace scenario_test {
namespace {

// The packaged first route: its 16-move shortest climb, as keys.
constexpr const char* kRightLeftRight = "right up w up d left w up w up right a w up w up";
// The save file after that climb, the first record of a fresh player: three stars, a flash.
const std::string kRightLeftRightSave = "{\"levels\":[\"right_left_right\"],\"stars\":[3],\"attempts\":[1],"
                                        "\"bestMoves\":[16],\"sends\":[true],\"flashes\":[true]}\n";
// The climb starts about 4.02 s after start-up; the first command comes a little later.
constexpr double kFirstCommand = 4.5;

// A route for every kind of refusal. From the start (hands on 7, feet on the 4 below):
// feet down leaves the grid, feet left is an empty cell, hands down is the feet's own cell (no
// stance), hands left is the mapped but unclimbable 8, hands right is locked against arrivals
// from the left. Straight up is five legal moves to the top.
const RouteSpec kRefusals{
    "refusals", "Alpine", {"0600", "0400", "0400", "8740", "0400"}, {9, 7, 5}, {{2, 1, "1000"}}};

// Tiny holds (3 s) right of the start and right of the save hold; the line above them is untimed.
const RouteSpec kFallLine{
    "fall_line", "Alpine", {"0600", "0400", "0400", "0510", "0400", "0710", "0400"}, {14, 12, 10}};

// An empty row over the start: only a jump crosses it. Two moves to the top.
const RouteSpec kGapJump{"gap_jump", "IslandSpikes", {"060", "040", "000", "070", "040"}, {4, 3, 2}};

// Three moves to a top that cannot be stood on: the climber's last reach ends on the mat.
const RouteSpec kNoTop{"no_top", "Alpine", {"060", "040", "070", "040"}, {5, 4, 3}, {}, false};

struct RunRecord {
    int exitCode = -1;
    std::string err;
    std::vector<std::string> log;
    std::string save; // the save file, "" when there is none
};

class ClimbScenario : public ::testing::Test {
protected:
    void SetUp() override { WriteContent(content(), {kRefusals, kFallLine, kGapJump, kNoTop}); }

    fs::path content() const { return folder / "content"; }
    fs::path DataDir(const std::string& run) const { return folder / run / "data"; }

    // One whole program run in its own folder `run`, with its own data folder unless one was
    // prepared there first.
    RunRecord Play(const std::string& run, const std::string& route, const Timeline& input,
                   std::vector<std::string> extra = {}) {
        const fs::path dir = folder / run;
        WriteFile(dir / "input.txt", input.Text());
        // The rules are under test here, not the pictures: no drawing keeps the runs quick.
        std::vector<std::string> args = {"--headless",
                                         "--no-draw",
                                         "--data-dir",
                                         DataDir(run).string(),
                                         "--log",
                                         (dir / "log.txt").string(),
                                         "--route",
                                         route,
                                         "--input",
                                         (dir / "input.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        RunRecord result;
        result.exitCode = app::RunShell(args, out, err);
        result.err = err.str();
        result.log = Lines(ReadFile(dir / "log.txt"));
        if (fs::exists(SavePath(run))) result.save = ReadFile(SavePath(run));
        return result;
    }
    RunRecord PlayOwn(const std::string& run, const std::string& route, const Timeline& input,
                      std::vector<std::string> extra = {}) {
        // Own routes are climbed with the script's own moves, the controls never asked for.
        extra.insert(extra.begin(), {"--content", content().string(), "--no-tutorial"});
        return Play(run, route, input, std::move(extra));
    }

    fs::path SavePath(const std::string& run) const { return DataDir(run) / "saveGameJson.json"; }

    // The run went to the end of its timeline.
    static void ExpectQuit(const RunRecord& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ASSERT_FALSE(run.log.empty());
        EXPECT_TRUE(run.log.back().ends_with(": quit")) << run.log.back();
    }

    ScratchFolder folder;
};

// Lines of `log` in the order given, each after the one before.
void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    auto at = log.begin();
    for (const std::string& line : lines) {
        at = std::find(at, log.end(), line);
        ASSERT_NE(at, log.end()) << "missing, or out of order: " << line;
    }
}

const std::string kEmptySave = SaveFileText({});

TEST_F(ClimbScenario, KeyboardTopsAStarterRouteAndTheSaveFileRecordsAFlash) {
    Timeline input;
    input.Quit(input.Taps(kFirstCommand, kRightLeftRight) + 2);
    const RunRecord run = Play("desktop", "right_left_right", input, {"--no-tutorial", "--no-tutorial"});
    ExpectQuit(run);

    EXPECT_EQ(run.save, kRightLeftRightSave);
    // The other scenarios spell their save files with SaveFileText: it writes this same form.
    EXPECT_EQ(SaveFileText({{"right_left_right", 3, 1, 16, true, true}}), kRightLeftRightSave);
    ExpectInOrder(run.log,
                  {"Persistant Objects awake", "scene to load Island_Scene", "Progress File does not exist",
                   "Route right_left_right can be topped: True", "jumpEnabler: False", "Go for it!"});
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(16, "Go for it!"));
    // The last move tops out instead of completing as an ordinary one.
    EXPECT_EQ(Count(run.log, "Movement successfully completed"), 15);
}

TEST_F(ClimbScenario, OnScreenButtonsClickedWithTheMouseMoveTheClimber) {
    // The panel shows when the setting says so; its hands arrows sit in the bottom-right cluster
    // of a 540 x 960 screen.
    WriteFile(DataDir("buttons") / "settings.json", R"({"ints":{},"strings":{"VirtualButtons":"True"}})");
    Timeline input;
    input.Click(kFirstCommand, 486, 824);       // hands right
    input.Click(kFirstCommand + 0.6, 414, 752); // hands up
    input.Click(kFirstCommand + 1.2, 414, 896); // hands down, back where they were
    input.Quit(kFirstCommand + 2);
    const RunRecord run = Play("buttons", "right_left_right", input, {"--no-tutorial", "--no-tutorial"});
    ExpectQuit(run);
    EXPECT_EQ(Verdicts(run.log), (std::vector<std::string>{"Go for it!", "Go for it!", "Go for it!"}));
}

// A script presses the on-screen buttons by name only while the player could: with the panel
// switched off they are hidden, and each press is one warning while the run goes on.
TEST_F(ClimbScenario, PressingOnScreenButtonsByNameWorksOnlyWhileTheyShow) {
    Timeline input;
    input.Press(kFirstCommand, "VB_HandsRight");
    input.Press(kFirstCommand + 0.6, "VirtualButtons/VB_HandsUp");
    input.Press(kFirstCommand + 1.2, "HUD/VirtualButtons/VB_HandsDown");
    input.Quit(kFirstCommand + 2);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        const std::string run = shown ? "panel-on" : "panel-off";
        if (shown)
            WriteFile(DataDir(run) / "settings.json", R"({"ints":{},"strings":{"VirtualButtons":"True"}})");
        const RunRecord record = Play(run, "right_left_right", input, {"--no-tutorial", "--no-tutorial"});
        ExpectQuit(record);
        EXPECT_EQ(Verdicts(record.log), std::vector<std::string>(shown ? 3 : 0, "Go for it!"));
        const std::string refused =
            "warning: press: VirtualButtons/VB_HandsUp cannot be pressed now (hidden, faded out or locked)";
        EXPECT_EQ(Has(record.log, refused), !shown);
    }
}

TEST_F(ClimbScenario, SwipesTopTheSameRouteOnAHandheldAfterATapCutTheIntroShort) {
    // A tap 3 s in starts the climb at once, so the swipes from 3.5 s on are already played.
    Timeline input;
    input.Touch(3.0, 0, "down", 270, 300);
    input.Touch(3.05, 0, "up", 270, 300);
    input.Quit(input.Swipes(3.5, kRightLeftRight) + 2);
    const RunRecord run = Play("handheld", "right_left_right", input, {"--no-tutorial", "--device", "handheld"});
    ExpectQuit(run);

    EXPECT_EQ(Count(run.log, "introcam abort"), 1);
    ExpectInOrder(run.log, {"introcam abort", "jumpEnabler: False", "Go for it!"});
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(16, "Go for it!"));
    EXPECT_EQ(run.save, kRightLeftRightSave);
}

TEST_F(ClimbScenario, EachRefusalIsLoggedAndLeavesTheClimberReadyWhereHeWas) {
    Timeline input;
    input.Quit(input.Taps(kFirstCommand, "s a down left right  up w up w up") + 2);
    const RunRecord run = PlayOwn("refusals", "refusals", input);
    ExpectQuit(run);

    EXPECT_EQ(Verdicts(run.log),
              (std::vector<std::string>{"hold is null", "hold is null", "can't reach", "hold not climbable",
                                        "hold not allowed", "Go for it!", "Go for it!", "Go for it!",
                                        "Go for it!", "Go for it!"}));
    // Nothing of the five refusals counts or moves the climber: the top in exactly five moves.
    EXPECT_EQ(run.save, SaveFileText({{"refusals", 3, 1, 5, true, true}}));
    // Hands up from feet one below, feet up from two below; each move commits at its clip's end.
    ExpectInOrder(run.log, {"a5_reverse", "controller: animation over", "b5", "controller: animation over",
                            "a5_reverse", "controller: animation over", "b5", "controller: animation over",
                            "a5_reverse", "controller: animation over"});
}

TEST_F(ClimbScenario, ARouteThatCannotBeToppedEndsWithTheClimberOnTheMat) {
    Timeline input;
    input.Quit(input.Taps(kFirstCommand, "up w up") + 4);
    const RunRecord run = PlayOwn("no-top", "no_top", input);
    ExpectQuit(run);
    ExpectInOrder(run.log, {"Route no_top can be topped: False", "a5_reverse", "controller: animation over", "b5",
                            "controller: animation over", "a5_reverse", "controller: animation over", "land"});
    EXPECT_EQ(Count(run.log, "land"), 1);
    EXPECT_EQ(run.save, SaveFileText({{"no_top", 3, 1, 3, true, true}}));
}

// Some writers put null for a list with no entries: the route is still the one played.
TEST_F(ClimbScenario, ARouteFileWithNullListsIsTheRouteThatIsPlayed) {
    const RouteSpec nulls{"null_lists", "Alpine", {"060", "040", "070", "040"}, {5, 4, 3}};
    const fs::path dir = folder / "null-content";
    WriteContent(dir, {kRefusals, nulls});
    std::string text = RouteFileText(nulls);
    for (const auto& [list, null] : {std::pair<std::string, std::string>{"\"lockArrayFlat\": []", "\"lockArrayFlat\": null"},
                                     {"\"starMoves\": [5, 4, 3]", "\"starMoves\": null"}}) {
        ASSERT_NE(text.find(list), std::string::npos) << list;
        text.replace(text.find(list), list.size(), null);
    }
    WriteFile(dir / "routes" / "null_lists.json", text);

    Timeline input;
    input.Quit(input.Taps(kFirstCommand, "up w up") + 2);
    const RunRecord run = Play("null-lists", "null_lists", input, {"--content", dir.string(), "--no-tutorial"});
    ExpectQuit(run);
    EXPECT_TRUE(Has(run.log, "Route null_lists can be topped: True"));
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(3, "Go for it!"));
    EXPECT_EQ(run.save, SaveFileText({{"null_lists", 3, 1, 3, true, true}}));
}

// The first route of the first area cannot be read. Choosing it on the route page says so and
// the page stays; a launch that skipped the check loads the area but starts nothing in its place.
// Either way the keys move nobody and nothing is recorded.
TEST_F(ClimbScenario, AChosenRouteThatCannotBeReadIsNeverReplacedByAnother) {
    const fs::path dir = folder / "broken-content";
    WriteContent(dir, {kRefusals, kFallLine});
    WriteFile(dir / "routes" / "refusals.json",
              R"({"routeData": {"routeID": "refusals"}, "holdsData": {"holdArrayFlat": [7], "lockArrayFlat": 5}})");
    const std::string problem = "route refusals cannot be played: routes/refusals.json: "
                                "holdsData.lockArrayFlat: expected an array";

    // This catalogue has no tutorial route, so Play opens the locations.
    Timeline fromTitle;
    fromTitle.Taps(1, "return");
    fromTitle.Press(2.5, "Area_Alpine");
    fromTitle.Press(4, "Route_refusals");
    fromTitle.Quit(fromTitle.Taps(kFirstCommand + 2, "up w up") + 2);
    const fs::path run = folder / "title";
    WriteFile(run / "input.txt", fromTitle.Text());
    std::ostringstream out, err;
    EXPECT_EQ(app::RunShell({"--headless", "--no-draw", "--data-dir", DataDir("title").string(), "--log",
                             (run / "log.txt").string(), "--content", dir.string(), "--input",
                             (run / "input.txt").string()},
                            out, err),
              0);
    const std::vector<std::string> titleLog = Lines(ReadFile(run / "log.txt"));
    EXPECT_EQ(Count(titleLog, "error: " + problem), 1);
    EXPECT_TRUE(Verdicts(titleLog).empty());
    EXPECT_FALSE(Has(titleLog, "Route fall_line can be topped: True"));
    // Nothing was climbed, so nothing was written, or only the empty record.
    EXPECT_EQ(fs::exists(SavePath("title")) ? ReadFile(SavePath("title")) : kEmptySave, kEmptySave);

    // Straight into the area, past the launch check.
    Timeline keys;
    keys.Quit(keys.Taps(kFirstCommand, "up w up") + 2);
    engine::ScopedLogCapture log;
    fs::create_directories(DataDir("launch"));
    engine::Runtime rt(RunOptions(DataDir("launch"), dir));
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    InProcessRun launch;
    launch.timelineName = "launch";
    launch.route = "refusals";
    launch.limit = 30;
    PlayInProcess(rt, keys, launch);
    EXPECT_EQ(rt.activeScene()->name, "Alpine");
    EXPECT_EQ(log.sink.Count(problem), 1);
    std::vector<std::string> launchLog;
    for (const auto& line : log.sink.Lines())
        launchLog.push_back(line.text);
    EXPECT_TRUE(Verdicts(launchLog).empty());
    EXPECT_EQ(ReadFile(SavePath("launch")), kEmptySave);
}

TEST_F(ClimbScenario, AFallBeforeTheFirstSaveHoldRestartsTheCountAndAFallAfterItKeepsIt) {
    // Three moves, the last onto the tiny hold right of the start; it runs out 3 s later and the
    // climber is back on the start with the count at 0.
    Timeline input;
    input.Taps(kFirstCommand, "up down right");
    // Five moves to the tiny hold right of the save hold: the fall ends on the save hold.
    const double afterSave = input.Taps(10.5, "up w up w right");
    ASSERT_LT(afterSave, 13.6);
    // Five more to the top: ten in all, counted from the climb that started after the first fall.
    input.Quit(input.Taps(17.7, "up w up w up") + 2);

    const RunRecord run = PlayOwn("falls", "fall_line", input);
    ExpectQuit(run);
    // Both falls end on the mat.
    EXPECT_EQ(Count(run.log, "land"), 2);
    EXPECT_EQ(Count(run.log, "unfreezing timer"), 2);
    ExpectInOrder(run.log, {"land", "unfreezing timer", "land", "unfreezing timer"});
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(13, "Go for it!"));
    // Two falls and a top: three attempts, no flash; 13 best moves would mean the count survived
    // the first fall, 5 that it was lost on the second.
    EXPECT_EQ(run.save, SaveFileText({{"fall_line", 3, 3, 10, true, false}}));

    // Stopped right after the first fall, the record holds one failed attempt and no top.
    Timeline firstFall;
    firstFall.Taps(kFirstCommand, "up down right");
    firstFall.Quit(10.2);
    const RunRecord fallen = PlayOwn("first-fall", "fall_line", firstFall);
    ExpectQuit(fallen);
    EXPECT_EQ(Count(fallen.log, "unfreezing timer"), 1);
    EXPECT_EQ(fallen.save, SaveFileText({{"fall_line", 0, 1, 99999, false, false}}));
}

// The tiny hold right of the start runs out and drops the climber; back on the start, it is
// no longer under the hands and refills. Reached again 10 s later it holds its full 3 s; reached
// again at once it holds only what it refilled in the meantime.
TEST_F(ClimbScenario, AHoldThatRanOutRefillsOnceTheClimberIsBackOnTheStart) {
    auto handsAt = [&](const std::string& run, double again, double look) {
        Timeline input;
        input.Taps(kFirstCommand, "up down right");
        input.Taps(again, "up down right");
        const fs::path dump = folder / run / "look.json";
        input.Dump(look, dump.string());
        input.Quit(look + 0.1);
        const RunRecord played = PlayOwn(run, "fall_line", input);
        ExpectQuit(played);
        const nlohmann::json wall = nlohmann::json::parse(ReadFile(dump)).at("wall");
        return std::make_pair(wall["hands"].get<std::vector<int>>(), wall["moves"].get<int>());
    };
    // Refilled: 2 s after the second grab the climber still hangs on it (an empty hold would
    // have dropped him and had him back on the start by now).
    EXPECT_EQ(handsAt("refilled", 20.0, 23.8), std::make_pair(std::vector<int>{2, 1}, 3));
    // The first fall resets at about 10.8 s; grabbed again at about 13 s with under 2 s refilled,
    // the hold runs out again and the climber is back on the start by 16.4 s.
    EXPECT_EQ(handsAt("hurried", 11.3, 16.4), std::make_pair(std::vector<int>{1, 1}, 0));
}

// The keys' commands played on a gamepad: the hands' "up" on the left stick (pushed, held a
// while, let back), their sideways moves on the D-pad, the feet on the face buttons but "w",
// which is the right stick's.
double PadMoves(Timeline& input, double start, const std::string& keys) {
    const std::map<std::string, std::string> buttons = {{"left", "dpleft"}, {"right", "dpright"}, {"down", "dpdown"},
                                                        {"a", "x"},         {"s", "a"},           {"d", "b"}};
    std::istringstream words(keys);
    double t = start;
    for (std::string key; words >> key; t += Timeline::kGap) {
        if (key == "up" || key == "w") {
            const std::string axis = key == "up" ? "lefty" : "righty";
            input.Axis(t, axis, -1);
            input.Axis(t + 0.3, axis, -0.4f); // not yet back at the centre: no second move
            input.Axis(t + 0.4, axis, -0.9f);
            input.Axis(t + 0.5, axis, 0);
        } else {
            input.Pad(t, buttons.at(key), true);
            input.Pad(t + Timeline::kHold, buttons.at(key), false);
        }
    }
    return t;
}

TEST_F(ClimbScenario, AGamepadTopsAStarterRouteLikeTheKeys) {
    Timeline input;
    input.Quit(PadMoves(input, kFirstCommand, kRightLeftRight) + 2);
    const RunRecord run = Play("gamepad", "right_left_right", input, {"--no-tutorial"});
    ExpectQuit(run);
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(16, "Go for it!"));
    EXPECT_EQ(run.save, kRightLeftRightSave);
}

TEST_F(ClimbScenario, AGamepadShoulderHeldMakesTheJumpAndStartPausesTheClimb) {
    WriteFile(SavePath("pad-jump"), SaveFileText({{"earlier_a", 3, 1, 5, true, true},
                                                   {"earlier_b", 3, 1, 5, true, true},
                                                   {"earlier_c", 3, 1, 5, true, true},
                                                   {"earlier_d", 3, 1, 5, true, true},
                                                   {"earlier_e", 2, 2, 8, true, false}}));
    Timeline input;
    input.Pad(kFirstCommand, "leftshoulder", true);
    input.Pad(kFirstCommand + 0.1, "dpup", true);
    input.Pad(kFirstCommand + 0.15, "dpup", false);
    input.Pad(kFirstCommand + 0.3, "leftshoulder", false);
    // Paused, the D-pad moves no one (this hands move down would be refused); Start again goes
    // back to the climb.
    input.Pad(5.4, "start", true);
    input.Pad(5.45, "start", false);
    input.Pad(6.4, "dpdown", true);
    input.Pad(6.45, "dpdown", false);
    input.Pad(7.4, "start", true);
    input.Pad(7.45, "start", false);
    input.Pad(8.4, "dpup", true);
    input.Pad(8.45, "dpup", false);
    input.Quit(10.5);
    const RunRecord run = PlayOwn("pad-jump", "gap_jump", input, {"--no-tutorial"});
    ExpectQuit(run);
    ExpectInOrder(run.log, {"jump: 2 (0.0, 1.0, 0.0)", "dyno_vert_2"});
    EXPECT_EQ(Verdicts(run.log), (std::vector<std::string>{"Go for it!", "Go for it!"}));
    EXPECT_TRUE(run.save.find("\"gap_jump\"") != std::string::npos) << run.save;
}

TEST_F(ClimbScenario, JumpsCrossTheGapOnlyOnceIslandSpikesIsUnlocked) {
    // Fourteen stars from earlier climbs open IslandSpikes.
    const std::vector<SaveEntry> earlier = {{"earlier_a", 3, 1, 5, true, true},
                                            {"earlier_b", 3, 1, 5, true, true},
                                            {"earlier_c", 3, 1, 5, true, true},
                                            {"earlier_d", 3, 1, 5, true, true},
                                            {"earlier_e", 2, 2, 8, true, false}};
    // Desktop: space held while the up arrow is released. Then an ordinary hand move up.
    Timeline keys;
    keys.Key(kFirstCommand, "space", true);
    keys.Taps(kFirstCommand + 0.1, "up");
    keys.Key(kFirstCommand + 0.3, "space", false);
    keys.Quit(keys.Taps(5.4, "up") + 2);
    // Handheld: a hands swipe up with a second finger while the first one rests on the screen.
    Timeline touches;
    touches.Touch(kFirstCommand, 0, "down", Timeline::kHandsX, 450);
    touches.Swipe(kFirstCommand + 0.1, 1, 460, 600, 460, 500);
    touches.Touch(kFirstCommand + 0.4, 0, "up", Timeline::kHandsX, 450);
    touches.Quit(touches.Swipes(5.4, "up") + 2);

    struct Case {
        const char* name;
        const Timeline& input;
        const char* device;
        bool unlocked;
        std::vector<std::string> verdicts;
    };
    const Case cases[] = {
        // A jump is asked for while jumps are locked and refused (the notice says when they
        // open); the move after it is plain.
        {"keys-locked", keys, "desktop", false, {"hold is null"}},
        {"touch-locked", touches, "handheld", false, {"hold is null"}},
        {"keys-unlocked", keys, "desktop", true, {"Go for it!", "Go for it!"}},
        {"touch-unlocked", touches, "handheld", true, {"Go for it!", "Go for it!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unlocked) WriteFile(SavePath(c.name), SaveFileText(earlier));
        const RunRecord run = PlayOwn(c.name, "gap_jump", c.input, {"--no-tutorial", "--device", c.device});
        ExpectQuit(run);
        EXPECT_TRUE(Has(run.log, std::string("jumpEnabler: ") + (c.unlocked ? "True" : "False")));
        EXPECT_EQ(Verdicts(run.log), c.verdicts);
        EXPECT_EQ(Has(run.log, "dyno_vert_2"), c.unlocked);
        if (c.unlocked) ExpectInOrder(run.log, {"jump: 2 (0.0, 1.0, 0.0)", "dyno_vert_2", "controller: animation over"});
        // The two-finger swipe was taken for a jump, whatever became of it.
        if (c.device == std::string("handheld")) {
            const auto jumps = std::count_if(run.log.begin(), run.log.end(), [](const std::string& line) {
                return line.starts_with("consuming touch: ");
            });
            EXPECT_EQ(jumps, 1);
        }
        if (c.unlocked) {
            // The jump put the hands two rows up and the feet under them, so one plain move tops out.
            std::vector<SaveEntry> after = earlier;
            after.push_back({"gap_jump", 3, 1, 2, true, true});
            EXPECT_EQ(run.save, SaveFileText(after));
        } else {
            EXPECT_EQ(run.save, kEmptySave);
        }
    }
}

TEST_F(ClimbScenario, ACorruptSaveFileIsKeptAsideAndTheTopWritesAGoodOne) {
    const std::string broken = "{\"levels\":[\"right_left_right\"],\"stars\":[3";
    WriteFile(SavePath("corrupt"), broken);
    Timeline input;
    // The message about the damaged file has the keys until it is closed.
    input.Press(kFirstCommand - 0.2, "closeBtn");
    input.Quit(input.Taps(kFirstCommand, kRightLeftRight) + 2);
    const RunRecord run = Play("corrupt", "right_left_right", input, {"--no-tutorial", "--no-tutorial"});
    ExpectQuit(run);

    const std::string bad = SavePath("corrupt").string() + ".bad";
    int complaints = 0;
    for (const std::string& line : run.log)
        if (line.starts_with("warning: couldn't read json stream: ")) {
            ++complaints;
            EXPECT_TRUE(line.ends_with("; the file is kept as " + bad)) << line;
        }
    // Read by the title page at start-up and again by the climb's route controller; kept aside once.
    EXPECT_EQ(complaints, 2);
    EXPECT_EQ(ReadFile(bad), broken);
    EXPECT_EQ(Verdicts(run.log), std::vector<std::string>(16, "Go for it!"));
    EXPECT_EQ(run.save, kRightLeftRightSave);
}

TEST_F(ClimbScenario, TheSameRunTwiceGivesTheSameLog) {
    Timeline input;
    input.Touch(3.0, 0, "down", 270, 300);
    input.Touch(3.05, 0, "up", 270, 300);
    input.Quit(input.Swipes(3.5, kRightLeftRight) + 2);
    const RunRecord first = Play("first", "right_left_right", input, {"--no-tutorial", "--device", "handheld", "--seed", "7"});
    const RunRecord second =
        Play("second", "right_left_right", input, {"--no-tutorial", "--device", "handheld", "--seed", "7"});
    ExpectQuit(first);
    EXPECT_GT(first.log.size(), 100u);
    EXPECT_EQ(first.log, second.log);
}

// Practice has no menu yet, so this run is driven in-process: the same runtime, scenes and
// headless platform the shell puts together, with practice switched on once the climb is under
// way (where the pause page's toggle would).
TEST_F(ClimbScenario, APracticeRunTopsOutAndRecordsNothing) {
    // Onto the tiny hold right of the start and five seconds on it (it would run out in three),
    // back, and up the line: eleven moves.
    Timeline input;
    input.Taps(kFirstCommand, "right");
    input.Quit(input.Taps(10, "left up w up w up w up w up") + 2);

    engine::ScopedLogCapture log;
    fs::create_directories(DataDir("practice"));
    engine::Runtime rt(RunOptions(DataDir("practice"), content()));
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    bool practising = false;
    InProcessRun run;
    run.timelineName = "practice";
    run.route = "fall_line";
    run.limit = 60;
    run.watch = [&](engine::Runtime& played) {
        if (!practising && log.sink.Contains("jumpEnabler: False")) {
            played.Asset<topout::HoldTimerData>("HoldTimerData").PracticeMode(true);
            practising = true;
        }
    };
    ASSERT_NO_FATAL_FAILURE(PlayInProcess(rt, input, run));
    ASSERT_TRUE(practising);

    EXPECT_FALSE(log.sink.Contains("fall"));
    EXPECT_EQ(log.sink.Count("Go for it!"), 11);
    const auto* referee = rt.FindObjectOfType<topout::MoveController>();
    ASSERT_NE(referee, nullptr);
    EXPECT_TRUE(referee->routeComplete);
    const engine::GameObject* counter = rt.Find("MoveCounter");
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text, "Moves: 11");
    rt.SetPlatform(nullptr);
    // The only save is the empty record written when the run found no file.
    EXPECT_EQ(ReadFile(SavePath("practice")), kEmptySave);
}

// Writes down the frame of every log line of a run.
class FrameLog : public engine::LogSink {
public:
    explicit FrameLog(const engine::Runtime& runtime) : rt(runtime) {}
    void Write(engine::LogLevel, std::string_view text) override {
        if (text == "Go for it!") accepted.push_back(rt.time().frameCount);
        if (text == "Begin move") begun.push_back(rt.time().frameCount);
    }
    std::vector<long> accepted, begun;

private:
    const engine::Runtime& rt;
};

// Whichever input source gives the command, the move the referee accepts begins its animation
// in that same frame, though the scene makes the referee before the input sources.
TEST_F(ClimbScenario, AnAcceptedMoveBeginsInTheFrameItIsAccepted) {
    struct Case {
        const char* what;
        engine::DeviceKind device;
        bool buttons;
        Timeline input;
    };
    std::vector<Case> cases(3);
    cases[0] = {"keys", engine::DeviceKind::Desktop, false, {}};
    cases[0].input.Taps(kFirstCommand, "right up w");
    cases[1] = {"swipes", engine::DeviceKind::Handheld, false, {}};
    cases[1].input.Swipes(kFirstCommand, "right up w");
    cases[2] = {"on-screen buttons", engine::DeviceKind::Desktop, true, {}};
    cases[2].input.Click(kFirstCommand, 486, 824); // hands right
    cases[2].input.Click(kFirstCommand + 0.6, 414, 752); // hands up
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const headless::TimelineParse script = headless::ParseTimeline(c.input.Text(), c.what);
        ASSERT_TRUE(script.ok()) << script.error->ToString();
        const fs::path data = DataDir(c.what);
        fs::create_directories(data);
        if (c.buttons) WriteFile(data / "settings.json", R"({"ints":{},"strings":{"VirtualButtons":"True"}})");
        engine::Runtime rt(RunOptions(data));
        rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
        rt.input.screenSize = {540, 960};
        rt.input.deviceKind = c.device;
        rt.input.mouseAsTouch = c.device == engine::DeviceKind::Handheld;
        headless::HeadlessPlatform platform(script.events);
        rt.SetPlatform(&platform);
        FrameLog frames(rt);
        engine::Log::AddSink(&frames);
        scenes::RegisterScenes(rt);
        scenes::RequestRoute(rt, "right_left_right");
        scenes::SkipTutorial(rt);
        rt.LoadSceneNow(scenes::kStartScene);
        while (rt.time().unscaledTime < kFirstCommand + 2.5) rt.Frame(1.0 / 60);
        engine::Log::RemoveSink(&frames);
        rt.SetPlatform(nullptr);
        EXPECT_EQ(frames.accepted.size(), c.buttons ? 2u : 3u);
        EXPECT_EQ(frames.begun, frames.accepted);
    }
}

// A script reads the wall from a dump as the player sees it: where the climber is, the count,
// and the holds lit for each refusal.
TEST_F(ClimbScenario, ADumpShowsTheClimberTheCountAndTheLitHolds) {
    Timeline input;
    // From the start (hands 1,1, feet 1,0): feet down and left are refused, hands down is out
    // of reach (the feet's hold blinks), hands right is locked out (the lock at 2,1 blinks).
    input.Taps(kFirstCommand, "s a down left right up");
    const fs::path dir = folder / "dumps";
    input.Dump(4.3, (dir / "start.json").string());
    input.Dump(5.8, (dir / "reach.json").string());
    input.Dump(7.1, (dir / "lock.json").string());
    input.Dump(8.3, (dir / "up.json").string());
    input.Quit(8.4);
    const RunRecord run = PlayOwn("dumps", "refusals", input);
    ExpectQuit(run);
    EXPECT_TRUE(Has(run.log, "dump " + (dir / "lock.json").string()));

    auto wall = [&](const std::string& name) {
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(dir / name));
        EXPECT_TRUE(dump["frame"].is_number_integer()) << name;
        EXPECT_TRUE(dump["controls"].is_array()) << name;
        return dump.at("wall");
    };
    using Lit = std::vector<std::pair<std::vector<int>, std::string>>;
    auto lit = [](const nlohmann::json& wall) {
        Lit holds;
        for (const auto& item : wall["highlighted"])
            holds.emplace_back(item["cell"].get<std::vector<int>>(), item["kind"].get<std::string>());
        std::sort(holds.begin(), holds.end());
        return holds;
    };
    const nlohmann::json start = wall("start.json");
    EXPECT_EQ(start["route"], "refusals");
    EXPECT_EQ(start["hands"], nlohmann::json::array({1, 1}));
    EXPECT_EQ(start["feet"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(start["moves"], 0);
    EXPECT_EQ(lit(start), (Lit{{{1, 0}, "held"}, {{1, 1}, "held"}}));
    // Each refusal also rings the cell it aimed at and says why.
    const nlohmann::json reach = wall("reach.json"), lock = wall("lock.json");
    EXPECT_EQ(lit(reach), (Lit{{{1, 0}, "reach"}, {{1, 0}, "refused"}, {{1, 1}, "held"}}));
    EXPECT_EQ(reach["notice"], "Too far: bring your feet down");
    EXPECT_EQ(lit(lock), (Lit{{{1, 0}, "held"}, {{1, 1}, "held"}, {{2, 1}, "lock"}, {{2, 1}, "refused"}}));
    EXPECT_EQ(lock["notice"], "Locked from this side");
    const nlohmann::json up = wall("up.json");
    EXPECT_EQ(up["hands"], nlohmann::json::array({1, 2}));
    EXPECT_EQ(up["moves"], 1);
    EXPECT_EQ(lit(up), (Lit{{{1, 0}, "held"}, {{1, 2}, "held"}}));
}

// The holds a charged jump would reach read as their own kind. Driven in-process: the jump's
// highlight is lit the way its owner does.
TEST_F(ClimbScenario, ADumpTellsJumpTargetsFromTheClimbersHolds) {
    fs::create_directories(DataDir("kinds"));
    engine::Runtime rt(RunOptions(DataDir("kinds"), content()));
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "gap_jump");
    rt.LoadSceneNow(scenes::kStartScene);
    while (rt.time().unscaledTime < kFirstCommand) rt.Frame(1.0 / 60);

    auto* holdUI = rt.FindObjectOfType<topout::HoldSelectionUI>();
    auto* jump = rt.FindObjectOfType<topout::JumpUI>();
    ASSERT_NE(holdUI, nullptr);
    ASSERT_NE(jump, nullptr);
    // A jump of two from the hands (1, 1) reaches the hold at (1, 3).
    jump->positionsInReach = {{1, 3, 0}};
    holdUI->StartHighlight({1, 3, 0});

    const nlohmann::json wall = nlohmann::json::parse(topout::ScreenDumpJson(rt)).at("wall");
    EXPECT_EQ(wall["route"], "gap_jump");
    std::vector<std::pair<std::vector<int>, std::string>> lit;
    for (const auto& item : wall["highlighted"])
        lit.emplace_back(item["cell"].get<std::vector<int>>(), item["kind"].get<std::string>());
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, (decltype(lit){{{1, 0}, "held"}, {{1, 1}, "held"}, {{1, 3}, "jump"}}));
}

// The first lesson of the first route rings the two holds the hands go to next: the dump lists
// those rings as the path, and the climber's own holds as held.
TEST_F(ClimbScenario, ADumpListsTheRingsOfTheLessonsPath) {
    Timeline input;
    const fs::path dump = folder / "lesson" / "rings.json";
    // The lesson rings its path two seconds into the climb.
    input.Dump(7.0, dump.string());
    input.Quit(7.1);
    const fs::path data = DataDir("lesson");
    WriteFile(data / "settings.json", R"({"ints": {"FirstPlay": 1}, "strings": {}})");
    const RunRecord run = Play("lesson", "right_left_right", input);
    ExpectQuit(run);
    const nlohmann::json shown = nlohmann::json::parse(ReadFile(dump));
    std::vector<std::pair<std::vector<int>, std::string>> lit;
    for (const auto& item : shown.at("wall")["highlighted"])
        lit.emplace_back(item["cell"].get<std::vector<int>>(), item["kind"].get<std::string>());
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, (decltype(lit){{{1, 0}, "held"}, {{1, 1}, "held"}, {{2, 1}, "path"}, {{2, 2}, "path"}}));
}

// The keys are the player's: a binding in the settings moves an action to another key, and the
// key it leaves does nothing; a name that is no key is one warning and the action keeps its own.
TEST_F(ClimbScenario, TheSettingsBindTheKeysTheClimberAnswers) {
    struct Case {
        const char* run;
        const char* binding;
        const char* taps;
        int handsY;
        bool warned;
    };
    const Case cases[] = {{"bound", "i", "up i", 2, false}, {"bound-old-key", "i", "up", 1, false},
                          {"unknown", "tab", "up", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        WriteFile(DataDir(c.run) / "settings.json",
                  std::string(R"({"ints":{},"strings":{"Key.HandsUp":")") + c.binding + "\"}}");
        Timeline input;
        const double end = input.Taps(kFirstCommand, c.taps);
        const fs::path dump = folder / c.run / "wall.json";
        input.Dump(end + 0.5, dump.string());
        input.Quit(end + 0.6);
        const RunRecord run = PlayOwn(c.run, "refusals", input);
        ExpectQuit(run);
        const nlohmann::json wall = nlohmann::json::parse(ReadFile(dump)).at("wall");
        EXPECT_EQ(wall["hands"], nlohmann::json::array({1, c.handsY}));
        EXPECT_EQ(wall["moves"], c.handsY - 1);
        EXPECT_EQ(Has(run.log, "warning: settings: Key.HandsUp \"tab\" is not a key; it stays \"up\""), c.warned);
    }
}

// A pause key bound elsewhere pauses the climb as Escape does (Escape stays the pages' key).
TEST_F(ClimbScenario, ABoundPauseKeyPausesTheClimb) {
    WriteFile(DataDir("pause-key") / "settings.json", R"({"ints":{},"strings":{"Key.Pause":"p"}})");
    // Once the pause button has faded in with the climb's page.
    const double at = kFirstCommand + 1;
    Timeline input;
    input.Taps(at, "p");
    const fs::path dump = folder / "pause-key" / "paused.json";
    input.Dump(at + 0.8, dump.string());
    input.Taps(at + 1, "right");
    input.Quit(at + 2);
    const RunRecord run = Play("pause-key", "right_left_right", input, {"--no-tutorial"});
    ExpectQuit(run);
    const nlohmann::json paused = nlohmann::json::parse(ReadFile(dump));
    bool resumable = false;
    for (const auto& control : paused["controls"])
        resumable = resumable || (control["name"] == "unpauseBtn" && control["usable"] == true);
    EXPECT_TRUE(resumable) << "the pause page is up";
    EXPECT_TRUE(Verdicts(run.log).empty()) << "the climber waits while paused";
}

// A tap on a control during a climb is a press of that control and never a swipe: not the pause
// button, not the resume button of the pause page (which is gone when the finger lifts), not the
// hint button. The swipes around them still move the climber.
TEST_F(ClimbScenario, TapsOnTheClimbsButtonsNeverCountAMove) {
    Timeline input;
    const double first = kFirstCommand;
    input.Swipes(first, "right");
    auto tap = [&input](double at, float x, float y) {
        input.Touch(at, 0, "down", x, y);
        input.Touch(at + Timeline::kHold, 0, "up", x, y);
    };
    tap(first + 0.8, 490, 50);  // the pause button (540 x 960, top-right corner)
    tap(first + 1.8, 270, 737); // the pause page's Resume
    tap(first + 2.8, 475, 122); // the Hint button, under the pause button
    const fs::path dir = folder / "taps";
    input.Dump(first + 1.3, (dir / "paused.json").string());
    input.Dump(first + 3.6, (dir / "after-taps.json").string());
    input.Swipes(first + 4, "up");
    input.Dump(first + 4.8, (dir / "after-swipe.json").string());
    input.Quit(first + 5);
    const RunRecord run = Play("taps", "right_left_right", input, {"--no-tutorial", "--device", "handheld"});
    ExpectQuit(run);
    // The taps pressed their buttons: the pause page was up, and the hint showed.
    const nlohmann::json paused = nlohmann::json::parse(ReadFile(dir / "paused.json"));
    bool resumable = false;
    for (const auto& control : paused["controls"])
        resumable = resumable || (control["name"] == "unpauseBtn" && control["usable"] == true);
    EXPECT_TRUE(resumable);
    EXPECT_TRUE(Has(run.log, "hint: hands up"));
    auto wall = [&](const char* name) { return nlohmann::json::parse(ReadFile(dir / name)).at("wall"); };
    EXPECT_EQ(wall("after-taps.json")["moves"], 1) << "only the first swipe moved";
    EXPECT_EQ(wall("after-swipe.json")["moves"], 2) << "a swipe after the taps still moves";
    EXPECT_EQ(Verdicts(run.log), (std::vector<std::string>{"Go for it!", "Go for it!"}));
}

} // namespace
} // namespace scenario_test
