#include "game/climbing/RouteControllerBase.h"

#include "engine/scene/Require.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/MoveCounterData.h"
#include "game/climbing/StartingPosition.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

namespace topout {

void RouteControllerBase::Awake() {
    engine::Require(*this, moveData, "moveData");
    engine::Require(*this, positionData, "positionData");
    engine::Require(*this, startRouteEvent, "startRouteEvent");
    engine::Require(*this, restartRouteEvent, "restartRouteEvent");
    engine::Require(*this, spawnVisualsEvent, "spawnVisualsEvent");
    engine::Require(*this, moveCounterUpdateEvent, "moveCounterUpdateEvent");
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &RouteControllerBase::OnRouteLoad);
    EventManager::Subscribe(EventManager::START_CLIMB, this, &RouteControllerBase::OnStartClimb);
    // A fresh scene waits for the intro to end before the first move.
    if (moveData) moveData->Block(MoveBlock::Intro);
    ProgressManager::LoadProgress();
}

// Channels are optional: a null one is skipped, and the step that raises it carries on.
void RouteControllerBase::Raise(GameEvent* channel) {
    if (channel) channel->Raise();
}

void RouteControllerBase::ResetCount() {
    movesDone = 0;
    // Written before the event is raised, so listeners that read the counter see the new value.
    if (moveCounter) moveCounter->moves = 0;
    Raise(moveCounterUpdateEvent);
}

void RouteControllerBase::OnRouteLoad(const std::string&) {
    // Assigned before the null check, so a failed load also drops the previous route and
    // OnStartClimb then has nothing to start.
    routeRuntime = climbingData ? climbingData->routeRuntime : nullptr;
    if (!routeRuntime) {
        engine::Log::Info("RouteController: no route to load");
        return;
    }
    SetStartPosition();
    if (gridData) gridData->CreatePointsFromGymData(*routeRuntime);
    Raise(spawnVisualsEvent);
    ResetCount();
    isStartMove = true;
}

void RouteControllerBase::SetStartPosition() {
    if (!routeRuntime || !startPositionData || !positionData) return;
    const engine::Vector2 start = routeRuntime->holds.GetStartPosition();
    startPositionData->primaryStartingPosition = {start.x, start.y, 0};
    startPositionData->secondaryStartingPosition = {start.x, start.y - 1, 0};
    positionData->hands() = startPositionData->primaryStartingPosition;
    positionData->feet() = startPositionData->secondaryStartingPosition;
    positionData->latestSavePosition = startPositionData->primaryStartingPosition;
    if (moveData) moveData->jumpSize = 1;
}

void RouteControllerBase::OnStartClimb(const std::string&) {
    // No route was loaded (its file could not be read): there is nothing to climb.
    if (!routeRuntime) return;
    if (moveData) moveData->Unblock(MoveBlock::Intro);
    // The start hold taken below marks the climb again while the timers are slower.
    if (climbingData) climbingData->assistedRun = false;
    Raise(startRouteEvent);
    Raise(unblockControlsEvent);
    if (timerController) timerController->gameObject().SetActive(true);
    EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Resume);
    if (climbingData && timerController && timerController->holdTimerData)
        climbingData->practiceRun = timerController->holdTimerData->practiceMode;
}

void RouteControllerBase::RegisterMove() {
    isStartMove = false;
    ++movesDone;
    if (moveCounter) moveCounter->moves = movesDone;
    Raise(moveCounterUpdateEvent);
}

void RouteControllerBase::OnSaveHold() {
    if (positionData && moveData) positionData->latestSavePosition = moveData->newPosition;
}

void RouteControllerBase::OnHoldTimerOver() {
    if (moveData) moveData->jumpSize = 1;
    StartSequence(RestartDelay(1));
    isStartMove = true;
    // Practice runs count their falls too: only a practice top-out goes unrecorded. The player's
    // own routes are climbed freely: nothing of them goes into the progress.
    if (routeRuntime && !ContentManager::IsFreeClimb(routeRuntime->routeID))
        ProgressManager::UpdateProgress(*routeRuntime, movesDone, false);
}

engine::Co RouteControllerBase::RestartDelay(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    Raise(restartRouteEvent);
    // Before the first save hold of an attempt the climber is back at the start, and so is the
    // count; after it, the attempt goes on from the save with its moves.
    if (positionData && startPositionData &&
        positionData->latestSavePosition == startPositionData->primaryStartingPosition)
        ResetCount();
}

void RouteControllerBase::OnCompleteRoute() {
    const bool practice = climbingData && climbingData->practiceRun;
    const bool hinted = climbingData && climbingData->hintShown;
    const bool assisted = climbingData && climbingData->assistedRun;
    if (routeRuntime && !practice && !ContentManager::IsFreeClimb(routeRuntime->routeID))
        ProgressManager::UpdateProgress(*routeRuntime, movesDone, true, hinted, assisted);
    EventManager::TriggerEvent(EventManager::ROUTE_COMPLETE, routeRuntime ? routeRuntime->routeID : "");
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "SUCCESS_MENU");
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Success);
}

} // namespace topout
