#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/driver/MoveAnimation.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/Replayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace topout {
namespace {

// A recorder on its own: the climber's moves are written into the shared records by hand, the
// frames advance the clock.
struct Bench {
    Bench() {
        replayer.moveData = &moveData;
        replayer.positionData = &positions;
        replayer.playerMoveAnim = &driver;
        replayer.player = &rt.CreateObject("ReplayClimber");
        // The clock has already moved before anything is recorded, so step times must be counted
        // from the first move and not from zero.
        rt.Frame(0.1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rt.Frame(0.1);
    }
    // A move reported `after` frames of 0.1 s.
    void Move(int after, int part, engine::Vector3 target, const char* animation) {
        Frames(after);
        moveData.activeBodyPart = part;
        moveData.newPosition = target;
        driver.currentAnimation = animation;
        // The report comes while primaryPosition still holds the old place, so the step can start
        // there and end at newPosition. The hands' position follows afterwards, and a foot move
        // leaves it alone.
        replayer.OnMoveMade();
        if (part == MoveData::kHands) positions.primaryPosition = target;
    }
    // Must stay the first member: the references below are initialised from it, in the order of
    // declaration.
    engine::Runtime rt;
    MoveData& moveData = rt.Asset<MoveData>("MoveData");
    PositionData& positions = rt.Asset<PositionData>("PositionData");
    MoveAnimation& driver = rt.CreateObject("Climber").AddComponent<MoveAnimation>();
    Replayer& replayer = rt.CreateObject("Replayer").AddComponent<Replayer>();
};

TEST(Replayer, RecordsOnTheClimbsTimeLineAndPlaysItBackInStep) {
    for (const float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        Bench bench;
        bench.replayer.replaySpeed = speed;
        bench.positions.primaryPosition = {1, 1, 0};
        bench.replayer.FirstMove();
        bench.replayer.SetRecording(true);
        bench.Move(5, MoveData::kHands, {1, 2, 0}, "move_up");
        bench.Move(10, MoveData::kFeet, {1, 0, 0}, "feet_up");
        bench.Move(10, MoveData::kHands, {2, 2, 0}, "move_right");
        const auto& steps = bench.replayer.replayMoves;
        ASSERT_EQ(steps.size(), 4u);
        EXPECT_FLOAT_EQ(steps[1].timeDelta, 0) << "the first move starts the time line";
        EXPECT_NEAR(steps[2].timeDelta, 1 * speed, 1e-4);
        EXPECT_NEAR(steps[3].timeDelta, 2 * speed, 1e-4);
        EXPECT_EQ(steps[2].startPosHands, steps[2].endPosHands) << "a foot move leaves the hands";
        EXPECT_EQ(steps[3].endPosHands, (engine::Vector3{2, 2, 0}));

        ASSERT_TRUE(bench.replayer.StartReplay());
        EXPECT_FALSE(bench.replayer.recording);
        EXPECT_EQ(bench.replayer.currentIndex, 1);
        const engine::Transform& climber = bench.replayer.player->transform();
        EXPECT_EQ(climber.position(), (engine::Vector3{1, 1, 0}));
        // Each step shows when the clock passes its time after the start; a gap longer than a
        // move and its pause (an unknown animation counts one second) is cut to that.
        const int gapFrames = static_cast<int>(std::lround(std::min(speed, 1 + Replayer::kMaxPause) * 10));
        bench.Frames(gapFrames - 1);
        EXPECT_EQ(bench.replayer.currentIndex, 1);
        bench.Frames(2);
        EXPECT_EQ(bench.replayer.currentIndex, 2);
        EXPECT_EQ(climber.position(), (engine::Vector3{1, 2, 0}));
        bench.Frames(gapFrames);
        EXPECT_EQ(bench.replayer.currentIndex, 3);
        EXPECT_FALSE(bench.replayer.replaying);
        bench.replayer.OnAnimationEnd();
        EXPECT_EQ(climber.position(), (engine::Vector3{2, 2, 0}));
    }
}

TEST(Replayer, PlaysAtThePaceOfTheMovesWithoutTheTimeSpentThinking) {
    // Recorded times: the first step at 0, then a quick move, an 8 s think, an unknown
    // animation after a long wait, and a step with no time at all.
    std::vector<ReplayMove> steps(6);
    const float recorded[] = {0, 0, 0.5f, 8.5f, 20, 20};
    const char* names[] = {"", "move_up", "move_up", "odd", "move_up", "move_up"};
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].timeDelta = recorded[i];
        steps[i].animation = names[i];
    }
    const auto lengths = [](const std::string& name) { return name == "move_up" ? 0.8f : -1.0f; };
    const std::vector<float> at = ReplayPace(steps, lengths);
    ASSERT_EQ(at.size(), steps.size());
    const float expected[] = {0, 0, 0.5f, 0.5f + 0.8f + Replayer::kMaxPause, 0.5f + 1.2f + 1 + Replayer::kMaxPause,
                              0.5f + 1.2f + 1.4f};
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 1e-4) << "step " << i;

    // A climb of 16 moves whose player waited 5 s before each: 16 moves and their pauses.
    std::vector<ReplayMove> slow(17);
    for (size_t i = 1; i < slow.size(); ++i) {
        slow[i].timeDelta = 5.0f * static_cast<float>(i - 1);
        slow[i].animation = "move_up";
    }
    EXPECT_LE(ReplayPace(slow, lengths).back(), 16 * (0.8f + Replayer::kMaxPause));
}

TEST(Replayer, SteppingStopsAtBothEndsAndATooShortRecordingIsRefused) {
    Bench bench;
    engine::ScopedLogCapture log;
    EXPECT_FALSE(bench.replayer.StartReplay());
    EXPECT_TRUE(log.sink.Contains("nothing to replay"));
    bench.replayer.Prev();
    EXPECT_EQ(bench.replayer.currentIndex, 0) << "an empty recording steps nowhere";
    bench.replayer.Next();
    EXPECT_EQ(bench.replayer.currentIndex, 0);

    // The opening element and two moves give indices 0 to 2. Two calls of Next reach 2, and a
    // third stays there and logs the end.
    bench.replayer.FirstMove();
    bench.replayer.SetRecording(true);
    bench.Move(1, MoveData::kHands, {0, 2, 0}, "move_up");
    bench.Move(1, MoveData::kHands, {0, 3, 0}, "move_up");
    bench.replayer.Next();
    bench.replayer.Next();
    EXPECT_EQ(bench.replayer.currentIndex, 2);
    bench.replayer.Next();
    EXPECT_EQ(bench.replayer.currentIndex, 2);
    EXPECT_TRUE(log.sink.Contains("end of replay"));
    // From 2 the calls give 1, 0 and 0 again, so stepping back stops at the first element.
    bench.replayer.Prev();
    bench.replayer.Prev();
    bench.replayer.Prev();
    EXPECT_EQ(bench.replayer.currentIndex, 0) << "the first element is shown again";
    EXPECT_EQ(bench.replayer.player->transform().position(), bench.replayer.replayMoves[0].startPosHands);
}

TEST(Replayer, CountsTheMovesOfTheStepShownAsTheClimbsCounterDid) {
    const engine::Vector3 start{1, 1, 0}, save{1, 3, 0};
    const std::string top = animation_names::TopName({0, -1});
    auto step = [](engine::Vector3 from, const std::string& animation) {
        ReplayMove move;
        move.startPosHands = from;
        move.animation = animation;
        return move;
    };
    // A fall before any save starts the count again; one after a save keeps it; the top-out
    // and the falls themselves count nothing.
    const std::vector<ReplayMove> steps = {
        step(start, Replayer::kRest), step(start, "a4"),          step({1, 2, 0}, animation_names::kFalling),
        step(start, "dyno_vert_2"),   step({1, 3, 0}, "a4"),      step({1, 4, 0}, animation_names::kFalling),
        step(save, "a4"),             step({1, 4, 0}, top)};
    // The fall back to the start shows 0 as the climb did once the climber was put back.
    const std::vector<int> expected = {0, 1, 0, 1, 2, 2, 3, 3};
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
        EXPECT_EQ(ReplayMovesAt(steps, i), expected[static_cast<size_t>(i)]) << "step " << i;
    EXPECT_EQ(ReplayMovesAt(steps, 99), 3) << "past the end: the last step";
}

// A replay holds the climb back by a reason of its own: what other owners set or clear while it
// shows is theirs, and closing it puts back no old value over them.
TEST(ReplayDirector, HoldsTheClimbBackWithoutTouchingTheOtherReasons) {
    Bench bench;
    bench.replayer.FirstMove();
    bench.replayer.SetRecording(true);
    bench.Move(5, MoveData::kHands, {1, 2, 0}, "move_up");
    auto& director = bench.rt.CreateObject("Director").AddComponent<ReplayDirector>();
    director.recorder = &bench.replayer;
    MoveData& move = bench.moveData;
    move.Unblock(MoveBlock::Intro);
    move.Block(MoveBlock::Complete); // the climb topped out

    ASSERT_TRUE(director.ShowReplay());
    move.Unblock(MoveBlock::Complete); // a new climb starts while the replay shows
    EXPECT_FALSE(move.CanMove()) << "the replay still holds the climber";
    director.CloseReplay();
    EXPECT_TRUE(move.CanMove()) << "closing puts no old value back";

    ASSERT_TRUE(director.ShowReplay());
    move.Block(MoveBlock::Paused);
    director.CloseReplay();
    EXPECT_TRUE(move.BlockedBy(MoveBlock::Paused)) << "a pause that came during the replay stays";
    EXPECT_FALSE(move.BlockedBy(MoveBlock::Replay));
}

} // namespace
} // namespace topout
