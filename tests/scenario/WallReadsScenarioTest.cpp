// What a player reads off the climbing screen, through the screen dump: a refused move says
// why at the cell it aimed at, and the interface never sits on a hold.

#include "app/Shell.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/shell/ScreenDump.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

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

    // Plays `route` (packaged, or written to the content folder) on a `size` screen; `watch` sees the dump of every frame from `from` on.
    void Play(const std::string& route, const Timeline& input, engine::Vector2 size, double from,
              const std::function<void(double time, const Json& dump)>& watch) {
        engine::RuntimeOptions options;
        options.dataDir = (folder / "data").string();
        options.contentDir = (folder / "content").string();
        options.assetsDir = TOPOUT_ASSETS_DIR;
        options.deterministicFiles = true;
        engine::Runtime rt(options);
        rt.settings().SetInt("FirstPlay", 1);
        rt.settings().SetString("VirtualButtons", virtualButtons);
        const headless::TimelineParse script = headless::ParseTimeline(input.Text(), "wall");
        ASSERT_TRUE(script.ok()) << script.error->ToString();
        bool quit = false;
        headless::HeadlessPlatform platform(script.events);
        platform.onCommand = [&](const headless::TimelineEvent& e) { quit = quit || e.kind == headless::EventKind::Quit; };
        rt.input.screenSize = size;
        rt.SetPlatform(&platform);
        scenes::RegisterScenes(rt);
        scenes::RequestRoute(rt, route);
        rt.LoadSceneNow(scenes::kStartScene);
        while (!quit && rt.time().unscaledTime < 40) {
            rt.Frame(1.0 / 60);
            if (rt.time().unscaledTime >= from) watch(rt.time().unscaledTime, Json::parse(topout::ScreenDumpJson(rt)));
        }
        rt.SetPlatform(nullptr);
        ASSERT_TRUE(quit);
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

} // namespace
} // namespace scenario_test
