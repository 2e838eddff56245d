#pragma once

#include "engine/scene/Component.h"
#include "game/solver/RouteSolver.h"

#include <cstddef>
#include <string>

namespace topout {

class ClimbingData;
class DemoData;
class GameEvent;
class GridData;
class MoveData;
class PositionData;

// The showcase's climber at the controls: it climbs the route by the fewest moves, one command
// at a time through the same move record and command channel as the keys, so every move is
// checked and animated as a player's would be. After a fall it plans again from the hold it is
// put back on.
class DemoPlayer : public engine::Component {
public:
    // Commands go out with the other input sources, before the move controller answers them.
    int UpdateOrder() const override { return engine::update_order::kInput; }

    MoveData* moveData = nullptr;
    PositionData* positionData = nullptr;
    ClimbingData* climbingData = nullptr;
    GameEvent* moveEvent = nullptr;
    // The route's grid: each planned move is put to the climbing rules before it is given.
    GridData* gridData = nullptr;
    DemoData* demoData = nullptr;
    // What the climber may do; the jumps are opened at the climb's start as the rules say.
    SolverRules rules;
    // A breath between two moves, so the climb can be followed.
    float pause = 0.25f;

    // ROUTE_STARTED: a new route, a new plan once the climb starts.
    void OnRouteStarted(const std::string& routeID);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool Matches(size_t step) const;
    void Plan();
    void Follow();

    SolveResult plan;
    size_t next = 0;
    bool planned = false;
    // The rules refused the plan's next move once; the plan was made anew.
    bool refusedBefore = false;
    float wait = 0;
};

} // namespace topout
