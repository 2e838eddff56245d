// The demo player puts each planned move to the climbing rules before it gives it: a plan the
// wall no longer takes is made once more, and then given up, and nothing is given meanwhile.

#include "game/demo/DemoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/ClimbingTuning.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace topout {
namespace {

TEST(DemoPlayer, AMoveTheRulesRefuseIsNotGivenAndThePlanIsMadeOnceMoreThenGivenUp) {
    engine::Runtime rt;
    auto& move = rt.Asset<MoveData>("moveData");
    auto& positions = rt.Asset<PositionData>("positionData");
    auto& climbing = rt.Asset<ClimbingData>("climbingData");
    auto& grid = rt.Asset<GridData>("gridData");
    HoldMappingTable mapping;
    mapping.colorMappings = climb_test::StandardMapping();
    RouteToGridCreator creator;
    creator.holdMapping = &mapping;
    grid.gridCreator = &creator;
    HoldTimerData timers;
    ApplyTuning(ClimbingTuning{}, move, positions, timers);
    // The route planned on is a ladder; the wall built is the same with its rungs taken away.
    climbing.routeRuntime =
        std::make_shared<RouteRuntime>(climb_test::MakeRoute({". 6", ". 4", ". 4", ". 7"}));
    grid.CreatePointsFromGymData(climb_test::MakeRoute({". 6", ". .", ". .", ". 7"}));
    positions.primaryPosition = {1, 0, 0};
    positions.secondaryPosition = {1, -1, 0};
    move.Unblock(MoveBlock::Intro);
    DemoPlayer& player = rt.CreateObject("Demo").AddComponent<DemoPlayer>();
    player.moveData = &move;
    player.positionData = &positions;
    player.climbingData = &climbing;
    player.gridData = &grid;
    player.rules = SolverRules::From(ClimbingTuning{}, climb_test::StandardMapping(), false);
    engine::ScopedLogCapture log;

    for (int i = 0; i < 4; ++i)
        rt.Frame(1.0 / 60);
    EXPECT_EQ(log.sink.Count("demo: the plan's next move is refused; planning again"), 1);
    EXPECT_EQ(log.sink.Count("demo: the rules refuse the plan; it is given up"), 1);
    EXPECT_FALSE(move.playerInput) << "no command was given";

    // The wall as planned: the first move goes.
    grid.CreatePointsFromGymData(*climbing.routeRuntime);
    player.OnRouteStarted("ROUTE_STARTED");
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(move.playerInput);
    EXPECT_EQ(move.moveDirection, engine::Vector3::Up());
}

} // namespace
} // namespace topout
