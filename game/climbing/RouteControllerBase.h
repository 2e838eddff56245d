#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Co;
class GameObject;
} // namespace engine

namespace topout {

class ClimbingData;
class GameEvent;
class GridData;
class HoldTimerController;
class MoveCounterData;
class MoveData;
class PositionData;
class StartingPosition;
struct RouteRuntime;

// The life of one climb: a route is loaded (grid, start cells, count 0), the climb starts,
// moves are counted, save holds remembered, a fall becomes a failed attempt and a return to the
// latest save one second later, the top becomes a completed attempt and the success page.
class RouteControllerBase : public engine::Component {
public:
    PositionData* positionData = nullptr;
    StartingPosition* startPositionData = nullptr;
    ClimbingData* climbingData = nullptr;
    GridData* gridData = nullptr;
    std::shared_ptr<RouteRuntime> routeRuntime;
    MoveData* moveData = nullptr;
    MoveCounterData* moveCounter = nullptr;
    GameEvent* startRouteEvent = nullptr;
    GameEvent* restartRouteEvent = nullptr;
    GameEvent* spawnVisualsEvent = nullptr;
    GameEvent* completeRouteEvent = nullptr; // not raised here
    GameEvent* endRouteEvent = nullptr;      // not raised here
    GameEvent* moveCounterUpdateEvent = nullptr;
    GameEvent* unblockControlsEvent = nullptr;
    int movesDone = 0;
    bool isStartMove = false;
    HoldTimerController* timerController = nullptr;
    engine::GameObject* followerCamera = nullptr; // not used by the rules

    // ROUTE_STARTED and START_CLIMB; the payloads are not read.
    void OnRouteLoad(const std::string& eventID);
    void OnStartClimb(const std::string& message);

    void SetStartPosition();

    // Channel answers.
    void RegisterMove();
    void OnSaveHold();
    virtual void OnCompleteRoute();
    virtual void OnHoldTimerOver();
    void OnEndRoute() {}

    engine::Co RestartDelay(float waitTime);

protected:
    void Awake() override;
    void Raise(GameEvent* channel);
    void ResetCount();
};

} // namespace topout
