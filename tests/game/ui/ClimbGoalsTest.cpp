/*
 * Checks the goals panel in two ways: as a pure lookup from a move count to the stars still in
 * reach, and as a component whose fall notice is shown and then fades while frames are run.
 */
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/ClimbGoalsUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace topout {
namespace {

TEST(ClimbGoalsTest, TheStarsStillInReachAndTheCountTheBestOfThemNeeds) {
    struct Case {
        int moves;
        int stars, goal;
    };
    const std::vector<int> goals{22, 19, 16};
    // The goals go from loosest to tightest: 17 moves are past 16 but within 19, so two stars
    // remain, while 23 are past all three and give no stars and a goal of 0.
    const Case cases[] = {{0, 3, 16}, {16, 3, 16}, {17, 2, 19}, {19, 2, 19}, {22, 1, 22}, {23, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        int goal = -1;
        EXPECT_EQ(ClimbGoalsUI::StarsInReach(goals, c.moves, goal), c.stars);
        EXPECT_EQ(goal, c.goal);
    }
    int goal = -1;
    EXPECT_EQ(ClimbGoalsUI::StarsInReach({}, 3, goal), 0) << "a route without goals has none to reach";
}

TEST(ClimbGoalsTest, AFallShowsTheNoticeForAMomentAndFadesItAgain) {
    engine::Runtime rt;
    engine::GameObject& banner = rt.CreateObject("FallNotice");
    auto& group = banner.AddComponent<engine::CanvasGroup>();
    engine::GameObject& hud = rt.CreateObject("Goals");
    ClimbGoalsUI* goals = nullptr;
    {
        engine::Runtime::Batch batch(rt);
        goals = &hud.AddComponent<ClimbGoalsUI>();
        goals->fallBanner = &group;
        goals->fallText = &banner.AddComponent<engine::Text>();
    }
    EXPECT_FLOAT_EQ(group.alpha, 0);
    // Before any save hold the climber goes back to the start, and the notice says so.
    goals->OnFall(true);
    EXPECT_EQ(goals->fallText->text, ClimbGoalsUI::kFallToStartNotice);
    auto run = [&rt](double seconds) {
        // The small slack keeps rounding in the summed sixtieths from adding a frame: 0.3 s is
        // meant to be 18 frames.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    };
    run(0.3);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // Time since the fall is 0.3, 1.9 and then 2.7 s: fully shown at the first two, gone by the
    // third.
    run(1.6);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    run(0.8);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    goals->OnFall(false);
    EXPECT_EQ(goals->fallText->text, ClimbGoalsUI::kFallNotice);
}

} // namespace
} // namespace topout
