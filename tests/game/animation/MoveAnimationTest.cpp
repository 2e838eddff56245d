/*
 * Plays climber moves through the animation driver on a hand-made state machine and checks clip
 * names, root positions and raised events. A test fills in the shared position and move data,
 * calls the driver and steps frames. When a move's clip ends, ClipEnd is raised, a listener on the
 * root passes it to the driver, and the driver raises AnimationOver before it settles the root.
 * The data must be in place before the driver is called, because it picks the clip within the
 * call. Refusals, falls, restarts and the end of a route are covered the same way.
 */
#include "../BusJournal.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"
#include "game/animation/driver/AnimatorClips.h"
#include "game/animation/driver/CustomAnimator.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

constexpr double kStep = 1.0 / 60;

// A small state machine: every state a one-second clip, the moves leading on to their rests.
std::shared_ptr<engine::AnimatorController> SmallMachine() {
    // State names are matched by exact text with those the driver puts together: hands up from
    // stance 0-1 gives a5_reverse, feet up from 0-2 gives b5. A clip that a test needs to see
    // playing must be added here.
    auto machine = std::make_shared<engine::AnimatorController>();
    auto add = [&](const std::string& name, const std::string& next = "") -> engine::ClipPtr {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        engine::AnimatorState& s = machine->AddState(name, clip);
        // Playback speed comes from this Animator float: for a move time of 0.5 it is set to 2,
        // and a one-second clip takes half a second.
        s.speedParameter = "AnimationSpeed";
        s.next = next;
        return clip;
    };
    add("rest_0-1");
    add("rest_0-2");
    add("a5_reverse", "rest_0-2");
    add("b5", "rest_0-1");
    add("0-2_Reject", "rest_0-2");
    add("falling")->loop = true;
    add("landing");
    // At double speed the event at 0.6 falls 0.3 seconds in, around frame 18, ahead of the clip's
    // end at frame 30.
    add("dyno_vert_2", "rest_0-2")->AddEvent(0.6f, AnimatorClips::kJumpLand);
    machine->AddTransition({"", "Land", "landing", 0.1f});
    return machine;
}

class MoveAnimationTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    MoveData& move = rt.Asset<MoveData>("MoveData");
    PositionData& positions = rt.Asset<PositionData>("PositionData");
    AnimationData& timing = rt.Asset<AnimationData>("AnimationData");
    AnimationLogic_SO& logic = rt.Asset<AnimationLogic_SO>("AnimationLogic");
    CustomAnimator& player = rt.Asset<CustomAnimator>("CustomAnimator");
    ClimbingData& climbing = rt.Asset<ClimbingData>("ClimbingData");
    GameEvent& animationOver = rt.Asset<GameEvent>("AnimationOver");
    // Two channels for one ending: AnimatorClips reports on this one, and the driver answers by
    // raising animationOver.
    GameEvent& clipEnd = rt.Asset<GameEvent>("ClipEnd");
    GameEvent& jumpLand = rt.Asset<GameEvent>("JumpLand");
    GameEvent& landSound = rt.Asset<GameEvent>("LandSound");
    MoveAnimation* driver = nullptr;
    engine::Animator* anim = nullptr;
    AnimatorClips* clips = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* ground = nullptr;
    flow_test::BusJournal* journal = nullptr;
    // Starts on a position no test uses, so a channel that was not raised cannot pass for a match.
    engine::Vector3 rootWhenOver{-1, -1, -1};

    void SetUp() override {
        engine::Runtime::Batch batch(rt);
        rt.CreateObject("Managers").AddComponent<EventManager>();
        journal = &rt.CreateObject("Journal").AddComponent<flow_test::BusJournal>();
        journal->Follow({EventManager::PLAY_SOUND, EventManager::START_FALL});
        journal->FollowChannel(animationOver, "over");
        journal->FollowChannel(jumpLand, "jumpLand");
        journal->FollowChannel(landSound, "landSound");

        root = &rt.CreateObject("Climber");
        engine::GameObject& model = rt.CreateObject("Model");
        model.transform().SetParent(&root->transform());
        anim = &model.AddComponent<engine::Animator>();
        anim->controller = SmallMachine();
        clips = &model.AddComponent<AnimatorClips>();
        clips->anim = anim;
        clips->animationOver = &clipEnd;
        clips->jumpLandEvent = &jumpLand;
        for (const auto& [name, state] : anim->controller->States())
            if (name == "a5_reverse" || name == "b5" || name == "dyno_vert_2") clips->allClips.push_back(state.clip);

        driver = &root->AddComponent<MoveAnimation>();
        driver->moveData = &move;
        driver->positionData = &positions;
        driver->animationData = &timing;
        driver->climbingData = &climbing;
        driver->objectToAnimate = root;
        driver->playerMesh = &model;
        driver->animationLogic = &logic;
        driver->anim = anim;
        driver->animator = &player;
        driver->animationOverEvent = &animationOver;
        driver->landSoundEvent = &landSound;
        // Decides between a hop and a fall: the tests drop 2.5 for the one and 10 for the other.
        driver->landThreshold = 3;
        auto& relay = root->AddComponent<GameEventListener>();
        relay.gameEvent = &clipEnd;
        relay.response.push_back([this] { driver->OnAnimClipEnd(); });
        auto& watch = root->AddComponent<GameEventListener>();
        watch.gameEvent = &animationOver;
        // Copies the root's position at the moment of the event, since by the end of the frame the
        // driver has already moved it.
        watch.response.push_back([this] { rootWhenOver = root->transform().position(); });

        ground = &rt.CreateObject("LandingZone");
        ground->tag = "LandingZone";
        auto& box = ground->AddComponent<engine::BoxCollider>();
        // The top face lies at y = 0, so a climber's height is also the distance down to the mat.
        box.min = {-10, -2, -1};
        box.max = {10, 0, 1};

        logic.move = &move;
        logic.position = &positions;
        player.animationData = &timing;
        player.animationLogic = &logic;
        timing.moveTime = 0.5f;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kStep);
    }
    // Hands at `hands`, feet `stance` from them, the climber placed there.
    void Place(engine::Vector3 hands, engine::Vector3 stance) {
        positions.primaryPosition = hands;
        positions.secondaryPosition = hands + stance;
        // The driver plays no move while a block is on, so the intro's is lifted first. The frame
        // after OnStartRoute gives a placement that waits for the end of the frame time to happen.
        move.Unblock(topout::MoveBlock::Intro);
        move.isMoving = false;
        driver->OnStartRoute();
        Frames(1);
    }
    void Begin(int part, engine::Vector3 dir) {
        // lastPosition has to be read before newPosition is derived from it: hands at (3, 4, 0)
        // moved by (0, 1, 0) give (3, 5, 0). The stored positions themselves are left as they
        // were.
        move.activeBodyPart = part;
        move.moveDirection = dir;
        move.lastPosition = positions.GetPosition(part);
        move.newPosition = move.lastPosition + dir;
        move.isMoving = true;
        driver->AnimateMovement();
    }
};

TEST_F(MoveAnimationTest, AHandsMoveReportsItsEndThenPutsTheRootOnTheNewCell) {
    Place({3, 4, 0}, {0, -1, 0});
    EXPECT_EQ(driver->currentAnimation, "rest_0-1");
    EXPECT_EQ(root->transform().position(), (engine::Vector3{3, 4, 0}));
    Begin(MoveData::kHands, {0, 1, 0});
    EXPECT_EQ(driver->currentAnimation, "a5_reverse");
    EXPECT_EQ(anim->GetFloat("AnimationSpeed"), 2.0f);
    Frames(29);  // half a second is 30 frames
    EXPECT_FALSE(journal->Has("over"));
    Frames(1);
    EXPECT_EQ(journal->Count("over"), 1);
    // The channel is raised while the root is still on the old cell.
    EXPECT_EQ(rootWhenOver, (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(root->transform().position(), (engine::Vector3{3, 5, 0}));
    EXPECT_EQ(anim->CurrentState(), "rest_0-2");
}

TEST_F(MoveAnimationTest, ABuiltRouteStandsTheClimberOnItsStartAtRestAtOnce) {
    // The last climb ended mid-move (a top-out leaves the move under way): the rest still
    // follows the stance.
    move.isMoving = true;
    move.activeBodyPart = MoveData::kHands;
    move.moveDirection = {0, 1, 0};
    positions.primaryPosition = {3, 1, 0};
    positions.secondaryPosition = {3, 0, 0};
    // No frame is stepped in this test, so the placement and the rest must be done inside the
    // call, unlike a restart, which waits for the end of the frame.
    driver->PlaceAtStart();
    EXPECT_EQ(root->transform().position(), (engine::Vector3{3, 1, 0}));
    EXPECT_EQ(driver->currentAnimation, "rest_0-1");
    EXPECT_EQ(anim->CurrentState(), "rest_0-1");
    EXPECT_EQ(logic.Anim(), anim);
}

TEST_F(MoveAnimationTest, TheSharedPlayersForgetTheStateMachineOfAGoneScene) {
    Place({3, 4, 0}, {0, -1, 0});
    ASSERT_EQ(logic.Anim(), anim);
    // The players are assets and outlive the scene object. A frame is stepped so that the
    // destruction has taken effect before they are asked.
    rt.Destroy(anim->gameObject());
    Frames(1);
    EXPECT_EQ(logic.Anim(), nullptr);
    EXPECT_EQ(player.anim.Get(), nullptr);
    player.PlayClip("rest_0-1");  // plays nothing, touches nothing
}

TEST_F(MoveAnimationTest, AFeetMoveLeavesTheRootWhereItIs) {
    Place({3, 4, 0}, {0, -2, 0});
    Begin(MoveData::kFeet, {0, 1, 0});
    EXPECT_EQ(driver->currentAnimation, "b5");
    Frames(30);
    EXPECT_EQ(journal->Count("over"), 1);
    EXPECT_EQ(root->transform().position(), (engine::Vector3{3, 4, 0}));
}

TEST_F(MoveAnimationTest, NoMoveIsPlayedWithoutAStateMachineOrWhileControlsAreOff) {
    Place({3, 4, 0}, {0, -1, 0});
    // Three reasons to refuse a move are tried in turn, each lifted before the next is set, so
    // that one cannot mask another.
    move.Block(topout::MoveBlock::Falling);
    Begin(MoveData::kHands, {0, 1, 0});
    EXPECT_EQ(driver->currentAnimation, "rest_0-1");
    move.Unblock(topout::MoveBlock::Falling);
    move.isCancelled = true;
    Begin(MoveData::kHands, {0, 1, 0});
    EXPECT_EQ(driver->currentAnimation, "rest_0-1");
    move.isCancelled = false;
    driver->anim = nullptr;
    Begin(MoveData::kHands, {0, 1, 0});
    driver->OnHoldTimerOver("");
    Frames(60);
    EXPECT_EQ(driver->currentAnimation, "rest_0-1");
    EXPECT_FALSE(journal->Has("over"));
}

TEST_F(MoveAnimationTest, AJumpIsNamedBySizeAndDirectionAndItsCatchIsHeard) {
    Place({3, 4, 0}, {0, -2, 0});
    // Set before Begin, because the driver names the clip within that call: size 2 and straight up
    // give dyno_vert_2.
    move.isJump = true;
    move.jumpSize = 2;
    engine::ScopedLogCapture log;
    Begin(MoveData::kHands, {0, 1, 0});
    EXPECT_TRUE(log.sink.Contains("jump: 2 (0.0, 1.0, 0.0)"));
    EXPECT_TRUE(log.sink.Contains("dyno_vert_2"));
    Frames(30);
    EXPECT_TRUE(journal->Has("jumpLand"));
    EXPECT_EQ(journal->Count("over"), 1);
    // The copy of the climber that replays a climb lands silently.
    clips->isReplayer = true;
    // Cleared so that the first jump's entries cannot satisfy the checks. AnimateMovement can be
    // called alone, as the data Begin wrote is still in place.
    journal->entries.clear();
    driver->AnimateMovement();
    Frames(30);
    EXPECT_FALSE(journal->Has("jumpLand"));
    EXPECT_TRUE(journal->Has("over"));
}

TEST_F(MoveAnimationTest, ARefusedMoveShakesAndVibratesUnlessSwitchedOff) {
    Place({3, 4, 0}, {0, -2, 0});
    const int before = rt.input.vibrations();
    driver->OnReject();
    EXPECT_EQ(driver->currentAnimation, "0-2_Reject");
    EXPECT_EQ(rt.input.vibrations(), before + 1);
    rt.settings().SetString(MoveAnimation::kVibrateKey, "False");
    driver->OnReject();
    EXPECT_EQ(rt.input.vibrations(), before + 1);
    // Outside the stances the name is empty: nothing new plays.
    positions.secondaryPosition = positions.primaryPosition + engine::Vector3{0, 2, 0};
    driver->OnReject();
    EXPECT_EQ(driver->currentAnimation, "");
    // No frame has run since the first refusal, so the state cannot have gone on to rest_0-2 by
    // itself.
    EXPECT_EQ(anim->CurrentState(), "0-2_Reject");
}

TEST_F(MoveAnimationTest, AShortDropHopsDownOntoTheMat) {
    Place({3, 2.5f, 0}, {0, -2, 0});  // the mat's top is 2.5 below
    engine::ScopedLogCapture log;
    // 2.5 is under the threshold of 3, so the root is moved within this call; the frame further
    // down is needed for the trigger to be taken.
    driver->OnHoldTimerOver("");
    EXPECT_TRUE(log.sink.Contains("land"));
    EXPECT_TRUE(log.sink.Contains("hit 0"));
    EXPECT_EQ(root->transform().position(), (engine::Vector3{3, 2, 0}));
    EXPECT_TRUE(anim->IsTriggerSet("Land"));
    EXPECT_TRUE(journal->Has(std::string(EventManager::PLAY_SOUND.key) + ":LAND"));
    Frames(1);
    EXPECT_EQ(anim->CurrentState(), "landing");
}

TEST_F(MoveAnimationTest, ALongFallAcceleratesToTheMatAndLands) {
    Place({3, 10, 0}, {0, -2, 0});
    driver->OnHoldTimerOver("");
    EXPECT_EQ(driver->currentAnimation, "falling");
    // A third of 0.2 per frame at first (the first step at once), then 0.2/15 more each frame
    // up to 0.2.
    std::vector<float> heights{root->transform().position().y};
    for (int i = 0; i < 11; ++i) {
        Frames(1);
        heights.push_back(root->transform().position().y);
    }
    EXPECT_NEAR(10 - heights[0], 0.2f / 3, 1e-5f);
    EXPECT_NEAR(heights[0] - heights[1], 0.2f / 3 + 0.2f / 15, 1e-5f);
    // Ten increments reach the top speed: 0.0667 + 10 x 0.0133 = 0.2. This is the eleventh, which
    // would be 0.2133 if it were not capped.
    EXPECT_NEAR(heights[10] - heights[11], 0.2f, 1e-5f);
    // Twelve steps have taken the climber down 1.67 to 8.33; 27 more of 0.2 bring it to about
    // 2.93, the first height not above 3. Stopping on a whole step is why a range is checked
    // below.
    Frames(60);
    EXPECT_EQ(anim->CurrentState(), "landing");
    EXPECT_TRUE(journal->Has("landSound"));
    const float y = root->transform().position().y;
    EXPECT_LE(y, 3.0f);
    EXPECT_GT(y, 2.7f);
    Frames(30);
    EXPECT_EQ(root->transform().position().y, y);
}

TEST_F(MoveAnimationTest, WithNoMatBelowTheFallEndsFiveBelowZero) {
    ground->SetActive(false);
    Place({3, 1, 0}, {0, -2, 0});
    EXPECT_EQ(driver->GetFallDistance(), MoveAnimation::kNoGround);
    driver->FallEventHandler("");
    // At the pace of the long fall, sixty frames could carry the climber more than 11 units, ample
    // for the six from 1 to -5.
    Frames(60);
    EXPECT_EQ(anim->CurrentState(), "landing");
    EXPECT_LT(root->transform().position().y, -4.0f);
}

TEST_F(MoveAnimationTest, ARestartStopsARunningFallAndPlacesTheClimberAtTheEndOfTheFrame) {
    Place({3, 10, 0}, {0, -2, 0});
    driver->OnHoldTimerOver("");
    Frames(5);
    const float y = root->transform().position().y;
    positions.primaryPosition = {2, 6, 0};
    positions.secondaryPosition = {2, 4, 0};
    // The new positions must be stored before this call, since the placement reads them. The
    // height is unchanged right after it, and the next frame sets it.
    driver->OnRestartRoute();
    EXPECT_EQ(root->transform().position().y, y);
    Frames(1);
    EXPECT_EQ(root->transform().position(), (engine::Vector3{2, 6, 0}));
    EXPECT_EQ(driver->currentAnimation, "rest_0-2");
    // A fall still running would pull y under 6 during these frames and could go on to raise
    // landSound.
    Frames(20);
    EXPECT_EQ(root->transform().position(), (engine::Vector3{2, 6, 0}));
    EXPECT_FALSE(journal->Has("landSound"));
}

TEST_F(MoveAnimationTest, ARouteThatCannotBeToppedEndsWithItsLastReachAndAFall) {
    auto route = std::make_shared<RouteRuntime>();
    route->canTop = false;
    // The test keeps its own pointer to the same route, so flipping canTop below changes what the
    // driver reads on its next call.
    climbing.routeRuntime = route;
    Place({3, 4, 0}, {1, 0, 0});
    driver->OnCompleteRoute();
    // The name is all there is to check, as SmallMachine has no such state. Its tail 1-0 comes
    // from the stance (1, 0, 0).
    EXPECT_EQ(driver->currentAnimation, "topAlt_1-0");
    route->canTop = true;
    driver->OnCompleteRoute();
    EXPECT_EQ(driver->currentAnimation, "NOT FOUND");
    // Called by hand, since SmallMachine holds no clip for this ending to play.
    clips->AltTop();
    EXPECT_TRUE(journal->Has(std::string(EventManager::START_FALL.key) + ":"));
}

} // namespace
} // namespace topout
