// What a player reads off the climbing screen, through the screen dump: a refused move says
// why at the cell it aimed at, and the interface never sits on a hold.

#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/shell/ScreenDump.h"
#include "game/tutorial/TutorialPathManager.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

using Json = nlohmann::json;

// Start (1, 1), feet (1, 0). Left of the start is bare wall, right of it a hold locked against
// arrivals from the left; straight up two large holds, the second beyond the feet's reach.
const RouteSpec kRefusals{"refusals", "Alpine",
                          {"0600", "0400", "0400", "0400", "0744", "0400"},
                          {20, 16, 12},
                          {{2, 1, "1000"}}};

class WallReadsScenario : public ::testing::Test {
protected:
    ScratchFolder folder;
    // "True" climbs with the on-screen buttons.
    std::string virtualButtons = "False";
    engine::DeviceKind device = engine::DeviceKind::Desktop;
    // The run being played, for a watch that looks past the dump.
    engine::Runtime* running = nullptr;

    void FollowLesson(const char* route, const char* keys);

    // Plays `route` (packaged, or written to the content folder) on a `size` screen; `watch` sees the dump of every frame from `from` on.
    void Play(const std::string& route, const Timeline& input, engine::Vector2 size, double from,
              const std::function<void(double time, const Json& dump)>& watch) {
        engine::Runtime rt(ScratchOptions(folder));
        rt.settings().SetInt("FirstPlay", 1);
        rt.settings().SetString("VirtualButtons", virtualButtons);
        InProcessRun run;
        run.timelineName = "wall";
        run.route = route;
        run.screen = size;
        run.device = device;
        run.watch = [&](engine::Runtime& played) {
            if (played.time().unscaledTime >= from)
                watch(played.time().unscaledTime, Json::parse(topout::ScreenDumpJson(played)));
        };
        running = &rt;
        PlayInProcess(rt, input, run);
        running = nullptr;
    }
};

// More than the dump's rounding (a tenth of a pixel) in common: boxes that only touch do not.
bool Overlap(const Json& a, const Json& b) {
    const double ax = a[0], ay = a[1], aw = a[2], ah = a[3], bx = b[0], by = b[1], bw = b[2], bh = b[3];
    constexpr double kRounding = 0.25;
    return aw > 0 && ah > 0 && bw > 0 && bh > 0 && ax + kRounding < bx + bw && bx + kRounding < ax + aw &&
           ay + kRounding < by + bh && by + kRounding < ay + ah;
}

TEST_F(WallReadsScenario, EveryRefusalSaysWhyAtTheAimedCellAtOnceAndForAMoment) {
    struct Case {
        const char* keys;
        // Space is held through the keys: a jump asked for before jumps are open.
        bool jump;
        const char* notice;
        std::vector<int> cell;
    };
    const Case cases[] = {
        {"left", false, "No hold there", {0, 1}},
        {"right", false, "Locked from this side", {2, 1}},
        {"up up", false, "Too far: bring your feet up", {1, 3}},
        {"s", false, "No hold there", {1, -1}},
        {"up", true, "Jumps open at 14 stars", {1, 3}},
    };
    WriteContent(folder / "content", {kRefusals});
    for (const Case& c : cases) {
        Timeline input;
        if (c.jump) input.Key(4.9, "space", true);
        const double refusedAt = input.Taps(5, c.keys) - Timeline::kGap;
        if (c.jump) input.Key(refusedAt + 0.2, "space", false);
        input.Quit(refusedAt + 1.5);
        double shownFrom = -1, shownUntil = -1;
        Play("refusals", input, {540, 960}, refusedAt, [&](double time, const Json& dump) {
            const Json& wall = dump.at("wall");
            bool marked = false;
            for (const Json& lit : wall["highlighted"])
                marked = marked || (lit["kind"] == "refused" && lit["cell"] == Json(c.cell));
            if (wall["notice"] != c.notice || !marked) return;
            if (shownFrom < 0) shownFrom = time;
            shownUntil = time;
        });
        ASSERT_GE(shownFrom, 0) << c.keys << ": never said \"" << c.notice << "\"";
        EXPECT_LE(shownFrom - refusedAt, 0.1) << c.keys;
        EXPECT_GE(shownUntil - shownFrom, 0.6) << c.keys;
    }
}

TEST_F(WallReadsScenario, NoInterfaceSitsOnAHoldInView) {
    struct Climb {
        const char* route;
        double firstMove;
        const char* keys;
    };
    // right_left_right is 7 cells wide and climbed along its lesson's first paths (the lesson
    // takes commands from about 6.2 s; a move off its paths would be refused aloud);
    // alpine_arete is taller than any screen, so holds stand at the top and the bottom edges.
    const Climb climbs[] = {{"right_left_right", 7, "right up w up left d w"}, {"alpine_arete", 5, "up w up w up w"}};
    for (const Climb& climb : climbs)
    for (const char* buttons : {"False", "True"})
    for (const engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1080, 1920},
                                       engine::Vector2{1920, 1080}, engine::Vector2{390, 844}}) {
        virtualButtons = buttons;
        // A look at the start, and again higher up.
        Timeline input;
        const double start = 5;
        const double higher = input.Taps(climb.firstMove, climb.keys);
        input.Quit(higher + 0.5);
        int looked = 0;
        Play(climb.route, input, size, start, [&](double time, const Json& dump) {
            if (!(std::abs(time - start) < 0.01 || std::abs(time - higher) < 0.01)) return;
            ++looked;
            const Json& holds = dump.at("wall").at("holds");
            EXPECT_FALSE(holds.empty());
            for (const Json& control : dump["controls"]) {
                const std::string path = control["path"];
                // The counter, the goals and the on-screen buttons, and the bar of pause, view and hint.
                const bool hud = path.rfind("HUD/", 0) == 0 || path.find("/ClimbBar/") != std::string::npos;
                if (!hud || control["alpha"] < 0.05 || control["rect"].is_null()) continue;
                for (const Json& hold : holds)
                    EXPECT_FALSE(Overlap(control["rect"], hold["rect"]))
                        << path << " " << control["rect"] << " covers the hold at " << hold["cell"] << " on "
                        << climb.route << " at " << size.x << " x " << size.y << ", " << time
                        << " s, on-screen buttons " << buttons;
            }
        });
        EXPECT_EQ(looked, 2) << climb.route << " at " << size.x << " x " << size.y;
    }
}

// The lesson's cards: its words, pictures, key hints and demonstration inset.
constexpr const char* kLessonCards[] = {"RightPrompt", "LeftPrompt", "CentralPicture", "RightPicture",
                                        "LeftPicture", "MoveHint",   "JumpHint",       "DemoScreen"};

// The card a dump entry is, or nothing: a card itself, not the words inside it.
const char* LessonCard(const std::string& path, const std::string& route) {
    const std::string canvas = "Tutorial_" + route + "/TutorialCanvas/";
    if (path.rfind(canvas, 0) != 0) return nullptr;
    for (const char* card : kLessonCards)
        if (path.substr(canvas.size()) == card) return card;
    return nullptr;
}

// The cells of the path the lesson asks for now and of the one after it.
std::vector<Json> WayCells(engine::Runtime& rt) {
    std::vector<Json> cells;
    for (const topout::TutorialPathManager* lesson : rt.FindObjectsOfType<topout::TutorialPathManager>()) {
        if (!lesson->isActiveAndEnabled()) continue;
        for (int i = lesson->currentPath; i <= lesson->currentPath + 1; ++i)
            if (i >= 0 && i < static_cast<int>(lesson->paths.size()))
                for (const engine::Vector2 cell : lesson->paths[static_cast<size_t>(i)].positionArray)
                    cells.push_back(Json::array({static_cast<int>(cell.x), static_cast<int>(cell.y)}));
    }
    return cells;
}

// What the lesson's cards did, frame by frame: each card that shows is whole on the screen and on
// no hold of the path the lesson asks for now or next.
struct CardWatch {
    int shown = 0;
    std::set<std::string> faults;
    int lastPath = -1, paths = 0;

    void Look(engine::Runtime& rt, const std::string& route, engine::Vector2 size, const Json& dump) {
        for (const topout::TutorialPathManager* manager : rt.FindObjectsOfType<topout::TutorialPathManager>())
            if (manager->isActiveAndEnabled()) {
                lastPath = manager->currentPath;
                paths = static_cast<int>(manager->paths.size());
            }
        const std::vector<Json> way = WayCells(rt);
        const Json& holds = dump.at("wall").at("holds");
        for (const Json& control : dump.at("controls")) {
            const char* card = LessonCard(control.at("path"), route);
            if (!card || control.at("alpha") < 0.05 || control.at("rect").is_null()) continue;
            ++shown;
            const Json& box = control.at("rect");
            const double x = box[0], y = box[1], w = box[2], h = box[3];
            if (x < -0.5 || y < -0.5 || x + w > size.x + 0.5 || y + h > size.y + 0.5)
                faults.insert(std::string(card) + " off the screen: " + box.dump());
            for (const Json& hold : holds)
                if (std::find(way.begin(), way.end(), hold.at("cell")) != way.end() && Overlap(box, hold.at("rect")))
                    faults.insert(std::string(card) + " " + box.dump() + " covers the hold at " + hold.at("cell").dump());
        }
    }
};

// A guided route climbed along its lesson's paths, with the keys (swipes on the phone) and with
// the on-screen buttons: every frame a card shows, it is whole on the screen and on no hold of
// the path the lesson asks for now or next.
void WallReadsScenario::FollowLesson(const char* route, const char* keys) {
    const std::map<std::string, std::string> buttonOf = {
        {"up", "VB_HandsUp"}, {"down", "VB_HandsDown"}, {"left", "VB_HandsLeft"}, {"right", "VB_HandsRight"},
        {"w", "VB_FeetUp"},   {"s", "VB_FeetDown"},     {"a", "VB_FeetLeft"},     {"d", "VB_FeetRight"}};
    for (const char* buttons : {"False", "True"})
    for (const engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1080, 1920},
                                       engine::Vector2{1920, 1080}, engine::Vector2{390, 844}}) {
        SCOPED_TRACE(std::string(route) + " at " + std::to_string(static_cast<int>(size.x)) + " x " +
                     std::to_string(static_cast<int>(size.y)) + ", on-screen buttons " + buttons);
        // Every run a first climb: the lessons show until the tutorial is done.
        fs::remove_all(folder / "data");
        virtualButtons = buttons;
        const bool phone = size.x == 390;
        device = phone ? engine::DeviceKind::Handheld : engine::DeviceKind::Desktop;
        Timeline input;
        // The lesson takes commands from about 6.2 s; each path's words fade in as the last ends.
        constexpr double kFirst = 7, kGap = 0.9;
        double end = kFirst;
        if (virtualButtons == "True") {
            std::istringstream way(keys);
            for (std::string key; way >> key; end += kGap) input.Press(end, buttonOf.at(key));
        } else {
            end = phone ? input.Swipes(kFirst, keys, kGap, size.x) : input.Taps(kFirst, keys, kGap);
        }
        input.Quit(end + 1);
        CardWatch watch;
        Play(route, input, size, 5, [&](double, const Json& dump) { watch.Look(*running, route, size, dump); });
        ASSERT_GT(watch.paths, 0) << "the lesson was on";
        EXPECT_EQ(watch.lastPath, watch.paths - 1) << "the climb followed the lesson to its last path";
        EXPECT_GT(watch.shown, 0);
        for (const std::string& fault : watch.faults) ADD_FAILURE() << fault;
    }
}

TEST_F(WallReadsScenario, NoLessonCardCoversTheWayOrLeavesTheScreenOnRightLeftRight) {
    FollowLesson("right_left_right", "right up w up left d w up w up right a w up w up");
}

TEST_F(WallReadsScenario, NoLessonCardCoversTheWayOrLeavesTheScreenOnCountYourSteps) {
    FollowLesson("count_your_steps", "right up w up d w up w up w up left w up w up w up");
}

// The jump lesson with the jumps open: the first jump brings its words, the space bar held and
// the demonstration inset, all at once; none of them covers the jumps still to come.
TEST_F(WallReadsScenario, NoLessonCardCoversTheJumpsStillToCome) {
    for (const engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1080, 1920},
                                       engine::Vector2{1920, 1080}, engine::Vector2{390, 844}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + " x " + std::to_string(static_cast<int>(size.y)));
        fs::remove_all(folder / "data");
        WriteFile(folder / "data" / "saveGameJson.json",
                  SaveFileText({{"right_left_right", 3, 1, 16, true, true}, {"count_your_steps", 3, 1, 18, true, true},
                                {"gravity_is_real", 3, 1, 23, true, true}, {"alpine_arete", 3, 1, 40, true, true},
                                {"maple_crack", 3, 1, 34, true, true}}));
        Timeline input;
        input.Key(7, "space", true);
        input.Taps(7.6, "up");
        input.Key(7.7, "space", false);
        input.Quit(13);
        CardWatch watch;
        Play("like_a_frog", input, size, 5, [&](double, const Json& dump) { watch.Look(*running, "like_a_frog", size, dump); });
        ASSERT_GT(watch.paths, 0) << "the lesson was on";
        EXPECT_GT(watch.shown, 0);
        for (const std::string& fault : watch.faults) ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace scenario_test
