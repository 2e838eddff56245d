#include "game/hint/HintGiver.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentRecords.h"
#include "game/core/EventManager.h"
#include "game/hint/HintData.h"
#include "game/hint/HintMarker.h"

namespace topout {

namespace {

const char* DirectionName(engine::Vector3 direction) {
    if (direction == engine::Vector3::Left()) return "left";
    if (direction == engine::Vector3::Right()) return "right";
    if (direction == engine::Vector3::Down()) return "down";
    return "up";
}

} // namespace

std::string HintGiver::MoveText(const SolverMove& move) {
    const char* part = move.jump ? "jump " : move.bodyPart == MoveData::kHands ? "hands " : "feet ";
    return part + std::string(DirectionName(move.direction));
}

void HintGiver::Awake() {
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &HintGiver::OnRouteLoad);
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &HintGiver::OnPauseGame);
}

void HintGiver::OnRouteLoad(const std::string&) {
    pending = false;
    if (climbingData) climbingData->hintShown = false;
    if (marker) marker->Hide();
}

void HintGiver::OnPauseGame(const std::string& pause) { paused = pause == "PAUSE_GAME"; }

void HintGiver::Request() { pending = true; }

void HintGiver::OnFall() {
    if (marker) marker->Hide();
    if (!hintData || !climbingData || !climbingData->routeRuntime) return;
    if (hintData->CountFailure(climbingData->routeRuntime->routeID)) pending = true;
}

void HintGiver::OnMove() {
    if (marker) marker->Hide();
}

void HintGiver::Update() {
    if (!paused && engine::Runtime::Current().input.GetKeyDown(engine::Key::H)) Request();
    // Shown once the climber hangs still and may move: after the intro, after the return from a
    // fall, after the move in progress.
    if (pending && moveData && moveData->canMove && !moveData->isMoving) Show();
}

void HintGiver::Show() {
    pending = false;
    if (!climbingData || !climbingData->routeRuntime || !positionData) return;
    RouteContent route;
    route.routeData = *climbingData->routeRuntime;
    route.holdsData = climbingData->routeRuntime->holds;
    SolverRules now = rules;
    now.jumps = moveData->canJump;
    SolverStart from{positionData->hands().XY(), positionData->feet().XY()};
    const bool timed = timerData && timerData->timerIsOn && timerData->currentPointTimer && !timerData->practiceMode;
    if (timed) from.secondsLeft = timerData->currentTimer;
    SolveResult result = SolveRouteFrom(route, now, from);
    // Too little time left to get anywhere: the way on as if the hold were fresh.
    if (!result.solvable && timed) {
        from.secondsLeft = -1;
        result = SolveRouteFrom(route, now, from);
    }
    if (!result.solvable || result.moves.empty()) {
        engine::Log::Info("hint: no way up from here");
        return;
    }
    const SolverMove& next = result.moves.front();
    engine::Log::Info("hint: " + MoveText(next));
    climbingData->hintShown = true;
    const bool hands = next.jump || next.bodyPart == MoveData::kHands;
    if (marker) marker->Show(hands ? result.hands[0] : result.feet[0], hands ? result.hands[1] : result.feet[1]);
}

} // namespace topout
