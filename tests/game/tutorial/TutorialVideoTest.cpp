/*
 * Follows a demonstration from its authored words to its playing on the inset screen. MakeDemo
 * turns a starting hold and a list of moves into timed replay steps; the first test checks those
 * steps, and the second runs MakeDemo over the demonstrations in the packaged resource. The last
 * test gives one such demo to a TutorialVideo, reports moves through the shared move data and the
 * bus, and runs frames until the inset hides.
 */
#include "game/tutorial/TutorialVideo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/core/EventManager.h"
#include "game/replay/Replayer.h"
#include "game/tutorial/TutorialPath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace topout {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(TutorialDemoTest, TheAuthoredMovesBecomeTheStepsOfAReplayFromTheHold) {
    TutorialDemo demo;
    std::string error;
    ASSERT_TRUE(MakeDemo({2, 3}, {"jump up", "hands right", "feet right"}, 1.2f, demo, error)) << error;
    // A resting start, then each move followed by the rest it settles into.
    std::vector<std::string> animations;
    for (const ReplayMove& step : demo.steps) animations.push_back(step.animation);
    // One resting start plus two steps for each of the three moves gives 7. The moves themselves
    // therefore sit at the odd indexes 1, 3 and 5, which are the ones checked below.
    ASSERT_EQ(demo.steps.size(), 7u);
    EXPECT_EQ(demo.steps[1].startPosHands, (Vector3{2, 3, 0}));
    EXPECT_EQ(demo.steps[1].endPosHands, (Vector3{2, 5, 0})) << "a two-cell jump";
    // The hands carry on from where the jump left them: from (2, 5) one cell right to (3, 5).
    EXPECT_EQ(demo.steps[3].endPosHands, (Vector3{3, 5, 0}));
    EXPECT_EQ(demo.steps[5].startPosHands, demo.steps[5].endPosHands) << "the feet leave the hands where they are";
    EXPECT_EQ(demo.steps[5].activeBodyPart, MoveData::kFeet);
    // Neighbours are compared from index 1 on, so the resting start is left out; equal times are
    // allowed.
    for (size_t i = 1; i + 1 < demo.steps.size(); ++i)
        EXPECT_LE(demo.steps[i].timeDelta, demo.steps[i + 1].timeDelta) << "in time order";
    // The bounds take in the feet as well: the hands stay within rows 3 to 5, yet the lowest row
    // is 2.
    EXPECT_EQ(demo.min, (Vector2{2, 2}));
    EXPECT_EQ(demo.max, (Vector2{3, 5}));

    const struct {
        std::vector<std::string> moves;
        const char* why;
    } bad[] = {{{"hands sideways"}, "not a direction"},
               {{"hands right", "jump up"}, "a jump from a stance that is not the rest"},
               {{"feet up", "feet up", "feet up"}, "the feet above the hands"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.why);
        // A fresh demo for each case shows that a refused list leaves no steps behind, even when
        // the bad move is not the first.
        TutorialDemo untouched;
        error.clear();
        EXPECT_FALSE(MakeDemo({2, 3}, c.moves, 1.2f, untouched, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(untouched.steps.empty());
    }
}

TEST(TutorialDemoTest, EveryPackagedDemonstrationCanBePlayed) {
    std::ifstream in(std::string(TOPOUT_ASSETS_DIR) + "/tutorial.json");
    std::stringstream text;
    text << in.rdbuf();
    TutorialContent content;
    std::string error;
    ASSERT_TRUE(ParseTutorialContent(text.str(), content, error)) << error;
    int demos = 0;
    for (const auto& [routeID, route] : content.routes)
        for (const AuthoredDemo& authored : route.demos) {
            TutorialDemo demo;
            EXPECT_TRUE(MakeDemo(authored.at, authored.moves, 1.2f, demo, error)) << routeID << ": " << error;
            ++demos;
        }
    // Guards against a hollow pass: with no demonstrations in the resource the loops above would
    // check nothing.
    EXPECT_GT(demos, 0);
}

// The hands reaching a trigger hold play its demonstration on the inset, a few times, then the
// inset hides; the feet reaching it show nothing.
TEST(TutorialVideoTest, TheHandsOnATriggerHoldPlayItsDemonstrationAFewTimes) {
    engine::Runtime rt;
    // The test and the video share this one object, so what is written here is what the video
    // finds when PLAYER_MOVE arrives.
    auto& moveData = rt.Asset<MoveData>("MoveData");
    TutorialVideo* video = nullptr;
    engine::GameObject* screen = nullptr;
    {
        engine::Runtime::Batch batch(rt);
        rt.CreateObject("Bus").AddComponent<EventManager>();
        screen = &rt.CreateObject("DemoScreen");
        screen->SetActive(false);
        auto& player = rt.CreateObject("DemoReplayer").AddComponent<Replayer>();
        video = &rt.CreateObject("Lesson").AddComponent<TutorialVideo>();
        video->moveData = &moveData;
        video->player = &player;
        video->screen = screen->ref();
        TutorialDemo demo;
        std::string error;
        ASSERT_TRUE(MakeDemo({2, 3}, {"jump up"}, 1.2f, demo, error));
        // The clip and its hold are added as a pair, each as the first entry of its list.
        video->videoClips.push_back(demo);
        video->triggerHolds.push_back({2, 3, 0});
    }
    auto run = [&rt](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) rt.Frame(1.0 / 60);
    };
    run(0.1);
    // The position is already the trigger hold for the first event, so the two events differ in
    // the body part alone.
    moveData.newPosition = {2, 3, 0};
    moveData.activeBodyPart = MoveData::kFeet;
    EventManager::TriggerEvent(EventManager::PLAYER_MOVE);
    EXPECT_FALSE(screen->activeSelf());

    moveData.activeBodyPart = MoveData::kHands;
    EventManager::TriggerEvent(EventManager::PLAYER_MOVE);
    EXPECT_TRUE(screen->activeSelf());
    ASSERT_NE(video->Playing(), nullptr);
    EXPECT_TRUE(video->player->replaying);
    // One play: the jump and its rest (2 s), then a second's pause; three plays in all.
    run(2 * 3.0 + 1);
    EXPECT_TRUE(screen->activeSelf()) << "still on its last play";
    run(3);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(video->Playing(), nullptr);
}

} // namespace
} // namespace topout
