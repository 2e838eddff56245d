#include "game/hint/HintGiver.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentRecords.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace topout {
namespace {

using engine::Vector3;

// The hint names a move the way the controls do: the body part, or "jump" for the hands'
// jump, then the direction.
TEST(HintGiver, NamesTheMoveAsTheControlsDo) {
    const std::pair<SolverMove, const char*> cases[] = {
        {{0, Vector3::Up(), false}, "hands up"},       {{0, Vector3::Down(), false}, "hands down"},
        {{1, Vector3::Left(), false}, "feet left"},    {{1, Vector3::Right(), false}, "feet right"},
        {{0, Vector3::Up(), true}, "jump up"},         {{0, Vector3::Left(), true}, "jump left"},
    };
    for (const auto& [move, text] : cases)
        EXPECT_EQ(HintGiver::MoveText(move), text);
}

// A wall of large holds 10 wide and 400 high, the start in the bottom row and the top row all
// top holds: too far up for one frame's search.
std::shared_ptr<RouteRuntime> TallWall() {
    std::vector<std::string> rows(400, "4 4 4 4 4 4 4 4 4 4");
    rows.front() = "6 6 6 6 6 6 6 6 6 6";
    rows.back() = "4 4 7 4 4 4 4 4 4 4";
    return std::make_shared<RouteRuntime>(climb_test::MakeRoute(rows, {}, "tall_wall"));
}

TEST(HintGiver, ATallWallsHintIsSearchedOverFramesAndThenKnownAlongTheWayItFound) {
    engine::Runtime rt;
    auto& move = rt.Asset<MoveData>("moveData");
    auto& positions = rt.Asset<PositionData>("positionData");
    auto& climbing = rt.Asset<ClimbingData>("climbingData");
    HoldTimerData timers;
    ApplyTuning(ClimbingTuning{}, move, positions, timers);
    climbing.routeRuntime = TallWall();
    positions.primaryPosition = {2, 0, 0};
    positions.secondaryPosition = {2, -1, 0};
    move.Unblock(MoveBlock::Intro);
    HintGiver& hint = rt.CreateObject("Hint").AddComponent<HintGiver>();
    hint.moveData = &move;
    hint.positionData = &positions;
    hint.climbingData = &climbing;
    hint.rules = SolverRules::From(ClimbingTuning{}, climb_test::StandardMapping(), false);
    engine::ScopedLogCapture log;

    auto framesToHint = [&] {
        hint.Request();
        int frames = 0;
        while (hint.hintPending() && frames < 1000) {
            rt.Frame(1.0 / 60);
            ++frames;
        }
        return frames;
    };
    EXPECT_GT(framesToHint(), 1) << "the search is spread over frames";
    ASSERT_TRUE(log.sink.Contains("hint: hands up"));
    EXPECT_TRUE(climbing.hintShown);

    // One move along the way found: the next hint is known at once, and so is the first again.
    positions.primaryPosition = {2, 1, 0};
    log.sink.Clear();
    EXPECT_EQ(framesToHint(), 1);
    EXPECT_TRUE(log.sink.Contains("hint: feet up"));
    positions.primaryPosition = {2, 0, 0};
    EXPECT_EQ(framesToHint(), 1);

    // A new climb forgets the way.
    hint.OnRouteLoad("ROUTE_STARTED");
    EXPECT_GT(framesToHint(), 1);
}

} // namespace
} // namespace topout
