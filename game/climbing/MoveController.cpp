/*
 * Carries a climbing command from verdict to landing. InitiateMove has the rules judge it, then
 * either answers the refusal on the channels or writes the start and target cells to MoveData.
 * LateUpdate starts the animation, and OnAnimationOver commits the target to PositionData. The
 * moveCommand flag links the first two steps, newPosition the last two. A fall or a top-out sets a
 * block reason in MoveData, which JudgeCommand passes to the rules until OnRestartRoute or
 * OnStartRoute lifts it.
 */
#include "game/climbing/MoveController.h"

#include "engine/scene/Require.h"
#include "engine/core/Log.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/RefusalText.h"
#include "game/climbing/StartingPosition.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/climbing/rules/PlayerJumps.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

#include <cstdio>

namespace topout {

namespace {

// Offset from the hands to the feet in the rest stance: hands at (2, 5, 0) put the feet at (2, 4,
// 0).
const engine::Vector3 kUnderHands{0, -1, 0};

void Raise(GameEvent* channel) {
    if (channel) channel->Raise();
}


} // namespace

// The buffer bounds the text: snprintf cuts extremely large coordinates off at 95 characters
// instead of writing past the end.
std::string MoveController::CellText(engine::Vector3 v) {
    char text[96];
    // Adding zero turns -0 into 0, so a cell never prints as "-0.0".
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
    return text;
}

// Guards the handlers that use these three records without further null checks. The timer and
// start records are optional and are tested where they are used.
bool MoveController::Wired() const {
    if (moveData && positionData && gridData) return true;
    engine::Log::Error("MoveController needs its move, position and grid data");
    return false;
}

void MoveController::Awake() {
    engine::Require(*this, moveData, "moveData");
    engine::Require(*this, positionData, "positionData");
    engine::Require(*this, gridData, "gridData");
    engine::Require(*this, beginAnimationEvent, "beginAnimationEvent");
    engine::Require(*this, saveHoldEvent, "saveHoldEvent");
    engine::Require(*this, completeEvent, "completeEvent");
}

void MoveController::Start() {
    EventManager::Subscribe(EventManager::START_CLIMB, this, &MoveController::SetJumping);
}

void MoveController::LateUpdate() {
    if (!moveCommand) return;
    engine::Log::Info("Begin move");
    Raise(beginAnimationEvent);
    moveCommand = false;
    // A jump's feet already stand under its target, so its size survives this; after any other
    // move the charge is dropped.
    if (moveData) moveData->SetJumpTimer(0);
}

climb_rules::Body MoveController::CurrentBody() const {
    return {positionData->primaryPosition, positionData->secondaryPosition};
}

// A step counts from currentPos, but a jump always counts from the hands, whatever currentPos is.
// Hands at (2, 3, 0), direction (0, 1, 0) and jumpSize 2 give (2, 5, 0).
engine::Vector3 MoveController::GetTargetPosition(engine::Vector3 currentPos, bool isJump) const {
    if (!isJump) return currentPos + moveData->moveDirection;
    return positionData->primaryPosition + moveData->moveDirection * static_cast<float>(moveData->jumpSize);
}

engine::Vector3 MoveController::GetCurrentPosition() const {
    if (moveData->movementType != 0) return positionData->primaryPosition;
    return positionData->GetPosition(moveData->activeBodyPart);
}

bool MoveController::MoveIsAllowed(engine::Vector3 currentPos, engine::Vector3 targetPos) const {
    return climb_rules::LockAllows(*gridData, currentPos, targetPos);
}

// Setting the size back to 1 keeps the length of a refused jump out of the next command.
void MoveController::Refuse(const std::string& line) {
    engine::Log::Info(line);
    Raise(rejectEvent);
    moveData->jumpSize = 1;
}

// Changes nothing, so it can be asked at any time once the three records are set. Without
// timerData the climb counts as a normal run, not as practice.
climb_rules::Verdict MoveController::JudgeCommand() const {
    const MoveData& move = *moveData;
    climb_rules::Situation situation;
    situation.stances = &positionData->validSecondaryRelatives;
    situation.jumpsOpen = move.canJump;
    situation.practice = timerData && timerData->practiceMode;
    situation.blocked = !move.CanMove() || routeComplete;
    situation.lessonHeld = move.lessonHeld;
    return climb_rules::Judge(*gridData, CurrentBody(), {move.activeBodyPart, move.moveDirection, move.jumpSize},
                              situation);
}

void MoveController::Explain(const climb_rules::Verdict& verdict) const {
    if (!explain || verdict.accepted() || verdict.reason == climb_rules::Reason::Blocked) return;
    const MoveData& move = *moveData;
    const std::string words = RefusalText(verdict, {move.activeBodyPart, move.moveDirection, move.jumpSize},
                                          gridData->PointIsClimbable(verdict.target), JumpsOpenAtStars());
    if (!words.empty()) explain(words, verdict.target);
}

void MoveController::InitiateMove() {
    if (!Wired()) return;
    MoveData& move = *moveData;
    const climb_rules::Verdict verdict = JudgeCommand();
    move.isJump = false;
    // A blocked command ends silently: no reject channel, no words, and jumpSize keeps its value.
    if (verdict.reason == climb_rules::Reason::Blocked) return;
    move.isCancelled = false;
    // Only the hands jump, only from the rest stance, and never downwards.
    move.isJump = verdict.jump;
    if (!verdict.jump) move.jumpSize = 1;

    using climb_rules::Reason;
    // Comes before the switch because most refusals there set jumpSize back to 1, and the command
    // handed on should still carry the size of a judged jump.
    Explain(verdict);
    switch (verdict.reason) {
    case Reason::NoHold:
        Refuse("hold is null");
        return;
    case Reason::JumpsNotOpen:
        // Only the notice says it: the jump is not counted as a try.
        return;
    case Reason::Lesson:
        engine::Log::Info("held back by the lesson");
        Raise(rejectEvent);
        move.jumpSize = 1;
        return;
    case Reason::NotClimbable:
        // A jump's line leads with its target cell, e.g. "(2.0, 5.0, 0.0)hold not climbable".
        Refuse(verdict.jump ? CellText(verdict.target) + "hold not climbable" : "hold not climbable");
        return;
    case Reason::OutOfReach:
        Raise(flashHoldRed);
        Raise(rejectEvent);
        engine::Log::Info("can't reach");
        move.jumpSize = 1;
        return;
    case Reason::Locked:
        engine::Log::Info("hold not allowed");
        Raise(rejectEvent);
        Raise(flashLockEvent);
        move.jumpSize = 1;
        return;
    // Blocked has already returned above, so of these two only Accepted goes on to the move.
    case Reason::Blocked:
    case Reason::Accepted:
        break;
    }

    engine::Log::Info("Go for it!");
    // The cells have to be filled in before the move is announced and animated, since
    // OnAnimationOver later commits newPosition as it stands.
    UpdatePositions();
    moveCommand = true;
    ExecuteMove();
}

// While any block reason is set, both cells keep their old values. For a jump from (2, 3, 0) to
// (2, 5, 0) the feet are put at (2, 4, 0) at once, before the animation.
void MoveController::UpdatePositions() {
    MoveData& move = *moveData;
    if (!move.CanMove()) return;
    move.lastPosition = GetCurrentPosition();
    move.newPosition = GetTargetPosition(move.lastPosition, move.isJump);
    // The feet fly with the hands and wait under the target.
    if (move.isJump) positionData->secondaryPosition = move.newPosition + kUnderHands;
}

void MoveController::ExecuteMove() {
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Move);
    EventManager::TriggerEvent(EventManager::PLAYER_MOVE);
    engine::Log::Info("execute move");
    moveData->isMoving = true;
}

void MoveController::OnAnimationOver() {
    if (!Wired()) return;
    MoveData& move = *moveData;
    engine::Log::Info("controller: animation over");
    const bool hands = move.activeBodyPart == MoveData::kHands;
    const Point* last = gridData->GetPointAt(move.lastPosition);
    const Point* next = gridData->GetPointAt(move.newPosition);

    // The view changes only when the hands cross between save and ordinary holds: going from one
    // save to another raises the save channel again but leaves the view on, and the feet never
    // affect it.
    if (climb_rules::IsSave(next)) {
        if (hands) {
            Raise(saveHoldEvent);
            if (!climb_rules::IsSave(last)) EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
        }
    } else if (climb_rules::IsSave(last) && hands) {
        EventManager::TriggerEvent(EventManager::DISABLE_VISTA);
    }

    // Completion is only noted here and announced at the end, after the positions and a jump's
    // penalty have been settled.
    if (climb_rules::IsTop(next) && hands) {
        routeComplete = true;
        move.Block(MoveBlock::Complete);
    }

    if (move.activeBodyPart == MoveData::kFeet)
        positionData->secondaryPosition = move.newPosition;
    else if (hands)
        positionData->primaryPosition = move.newPosition;

    if (move.isJump) {
        const float penalty = timerData ? timerData->ConvertDifficultyToTime(0.1f) : 0.0f;
        const bool practice = timerData && timerData->practiceMode;
        if (climb_rules::IsTiny(next) && !practice) {
            // Nobody sticks a jump onto a tiny hold.
            engine::Log::Info("Fall");
            // The climber hangs on for the penalty's moment; the cry comes when the fall starts.
            Halt();
            // Halt has already blocked further moves and cleared isMoving when the penalty is
            // given, because this return skips the normal ending below.
            if (timerData) timerData->GivePenalty(penalty);
            return;
        }
        positionData->secondaryPosition = move.newPosition + kUnderHands;
        if (timerData) timerData->GivePenalty(penalty);
    }

    // On this path isMoving stays true; OnStartRoute clears it for the next climb.
    if (routeComplete) {
        Raise(saveHoldEvent);
        Raise(completeEvent);
        return;
    }
    move.isMoving = false;
    engine::Log::Info("Movement successfully completed");
}

// Clearing moveCommand keeps LateUpdate from starting the animation of a move accepted just before
// the fall. The Falling block outlasts this call, until the climber is restarted or a new climb
// starts.
void MoveController::Halt() {
    StopAllSequences();
    if (!moveData) return;
    moveData->isMoving = false;
    moveData->SetJumpTimer(0);
    moveData->Block(MoveBlock::Falling);
    moveCommand = false;
}

void MoveController::OnHoldTimerOver() {
    Halt();
    if (moveData) EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Fall);
}

void MoveController::OnStartRoute() {
    if (!Wired()) return;
    // A new climb: the fall or the top of the last one is over.
    moveData->Unblock(MoveBlock::Falling);
    moveData->Unblock(MoveBlock::Complete);
    // Must follow the two Unblock calls: UpdatePositions does nothing while a block is set, and
    // the cells of the previous climb would remain in MoveData.
    SetPlayerToStart();
    moveData->SetJumpTimer(0);
    moveData->jumpSize = 1;
    moveData->isMoving = false;
    routeComplete = false;
}

void MoveController::SetPlayerToStart() {
    if (startPositionData) {
        positionData->primaryPosition = startPositionData->primaryStartingPosition;
        positionData->secondaryPosition = startPositionData->secondaryStartingPosition;
    }
    // With a zero direction, UpdatePositions writes the active body part's own cell to both
    // lastPosition and newPosition.
    moveData->moveDirection = engine::Vector3::Zero();
    // A jump of the previous climb must not move the feet off their start cell.
    moveData->isJump = false;
    UpdatePositions();
}

void MoveController::OnRestartRoute() {
    if (!Wired()) return;
    MoveToLastSavePoint();
    moveData->Unblock(MoveBlock::Falling);
    moveData->SetJumpTimer(0);
    // The climber now hangs on the latest save or the start, where the view is shown, and a fall
    // may have come after it was switched off.
    EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
    EventManager::TriggerEvent(EventManager::PLAYER_RESET_TO_LAST_SAVEHOLD);
}

// A save at (3, 6, 0) puts the feet at (3, 5, 0). lastPosition is left alone, as the next accepted
// move rewrites it.
void MoveController::MoveToLastSavePoint() {
    positionData->primaryPosition = positionData->latestSavePosition;
    positionData->secondaryPosition = positionData->latestSavePosition + kUnderHands;
    moveData->newPosition = positionData->latestSavePosition;
}

void MoveController::CancelMove() {
    engine::Log::Info("cancelled");
    moveCommand = false;
}

// The stars are read once per START_CLIMB, so jumps opened during a climb count from the next one.
// The event's text is ignored.
void MoveController::SetJumping(const std::string&) {
    const bool unlocked = PlayerJumpsOpen();
    if (moveData) moveData->canJump = unlocked;
    engine::Log::Info(std::string("jumpEnabler: ") + (unlocked ? "True" : "False"));
}

} // namespace topout
