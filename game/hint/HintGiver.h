#pragma once

#include "engine/scene/Component.h"
#include "game/solver/RouteSolver.h"

#include <string>

namespace topout {

class ClimbingData;
class HintData;
class HintMarker;
class HoldTimerData;
class MoveData;
class PositionData;

// Shows the player the next move of a shortest climb from where the climber hangs: when asked
// (the hint button's channel, the H key) and after every fall once the route has seen three.
// The hint waits until the climber can move; it is one log line, "hint: hands up", and the
// marker on the wall. A climb in which a hint was shown is marked in the climbing data.
class HintGiver : public engine::Component {
public:
    MoveData* moveData = nullptr;
    PositionData* positionData = nullptr;
    ClimbingData* climbingData = nullptr;
    HoldTimerData* timerData = nullptr;
    HintData* hintData = nullptr;
    HintMarker* marker = nullptr;
    // Stances, hold mapping and timing of the climb; whether jumps are open is read at each hint.
    SolverRules rules;

    // "hands up", "feet left", "jump up": the move as the controls name it.
    static std::string MoveText(const SolverMove& move);

    // ROUTE_STARTED: a new climb, without hints so far.
    void OnRouteLoad(const std::string& eventID);
    // Channel answers: the player asks (the hint button or key); the climber fell; a move began (the hint is spent).
    void Request();
    void OnFall();
    void OnMove();

    bool hintPending() const { return pending; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();

    bool pending = false;
};

} // namespace topout
