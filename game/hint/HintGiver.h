#pragma once

#include "engine/scene/Component.h"
#include "game/solver/RouteSolver.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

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
// The way up is searched a slice a frame, so a big wall never stalls a frame (the hint shows
// when the search is over, the same number of frames later on every run), and every position
// of the way found is remembered for the route: asked again anywhere on it, the hint is at once.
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

    // Positions the search looks at in one frame.
    static constexpr long long kPositionsPerFrame = 12000;

protected:
    void Awake() override;
    void Update() override;

private:
    // Hands and feet cells and whether jumps are open.
    using Place = std::tuple<int, int, int, int, bool>;
    struct Answer {
        SolverMove move;
        engine::Vector2 from, to;
    };

    Place Here() const;
    // Searches on from where the climber hangs; shows the hint once it is known.
    void Think();
    void StartSearch(bool withTimeLeft);
    void Remember(const SolveResult& way, bool jumps);
    void Show(const Answer& answer);

    bool pending = false;
    std::map<Place, Answer> known;
    std::unique_ptr<RouteSearch> search;
    Place searchedFrom;
    bool searchTimed = false;
};

} // namespace topout
