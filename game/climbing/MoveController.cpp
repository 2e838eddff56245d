#include "game/climbing/MoveController.h"

#include "engine/scene/Require.h"
#include "engine/core/Log.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/StartingPosition.h"
#include "game/content/HoldCode.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

#include <algorithm>
#include <cstdio>

namespace topout {

namespace {

const engine::Vector3 kUnderHands{0, -1, 0};

void Raise(GameEvent* channel) {
    if (channel) channel->Raise();
}

bool HasCode(const Point* p, HoldCode code) { return p && p->pointTypeID == CodeNumber(code); }
bool IsSaveCode(const Point* p) { return HasCode(p, HoldCode::Save) || HasCode(p, HoldCode::Start); }

bool Contains(const std::vector<engine::Vector2>& cells, engine::Vector3 cell) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](engine::Vector2 c) { return c.x == cell.x && c.y == cell.y; });
}

} // namespace

std::string MoveController::CellText(engine::Vector3 v) {
    char text[96];
    // Adding zero turns -0 into 0, so a cell never prints as "-0.0".
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
    return text;
}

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

engine::Vector3 MoveController::GetTargetPosition(engine::Vector3 currentPos, bool isJump) const {
    if (!isJump) return currentPos + moveData->moveDirection;
    return positionData->primaryPosition + moveData->moveDirection * static_cast<float>(moveData->jumpSize);
}

engine::Vector3 MoveController::GetCurrentPosition() const {
    if (moveData->movementType != 0) return positionData->primaryPosition;
    return positionData->GetPosition(moveData->activeBodyPart);
}

bool MoveController::MoveIsAllowed(engine::Vector3 currentPos, engine::Vector3 targetPos) const {
    const engine::Vector4 lock = gridData->GetLockAt(targetPos);
    // The side of the target the move arrives from.
    const engine::Vector3 from = (currentPos - targetPos).Normalized();
    if (lock.x == 1 && from == engine::Vector3::Left()) return false;
    if (lock.y == 1 && from == engine::Vector3::Up()) return false;
    if (lock.z == 1 && from == engine::Vector3::Right()) return false;
    if (lock.w == 1 && from == engine::Vector3::Down()) return false;
    return true;
}

bool MoveController::CanReachPosition(engine::Vector3 target) const {
    const engine::Vector2 cell = target.XY();
    if (moveData->activeBodyPart == MoveData::kHands)
        return Contains(positionData->GetSecondaryRelatives(cell, 1), positionData->secondaryPosition);
    if (moveData->activeBodyPart == MoveData::kFeet)
        return Contains(positionData->GetSecondaryRelatives(cell, -1), positionData->primaryPosition);
    return false;
}

void MoveController::Refuse(const char* line) {
    engine::Log::Info(line);
    Raise(rejectEvent);
    moveData->jumpSize = 1;
}

void MoveController::InitiateMove() {
    if (!Wired()) return;
    MoveData& move = *moveData;
    move.isJump = false;
    if (!move.canMove || routeComplete) return;
    move.isCancelled = false;

    // Only the hands jump, only from the rest stance, and never downwards.
    if (move.jumpSize >= 2 && move.activeBodyPart == MoveData::kHands &&
        positionData->GetRelativeFeetPos() == kUnderHands &&
        !(move.moveDirection == engine::Vector3::Down())) {
        move.isJump = true;
    } else {
        move.isJump = false;
        move.jumpSize = 1;
    }

    const engine::Vector3 start = positionData->GetPosition(move.activeBodyPart);
    const engine::Vector3 target = GetTargetPosition(start, move.isJump);
    if (!gridData->GetPointAt(target)) {
        Refuse("hold is null");
        return;
    }

    bool locked = false;
    if (move.isJump) {
        // Jumps are dropped silently while they are not unlocked.
        if (!move.canJump) return;
        if (!gridData->PointIsClimbable(target)) {
            // The target cell leads the line, e.g. "(2.0, 5.0, 0.0)hold not climbable".
            Refuse((CellText(target) + "hold not climbable").c_str());
            return;
        }
        // No reach test: the feet follow the hands.
        locked = !MoveIsAllowed(positionData->primaryPosition, target);
    } else {
        locked = !MoveIsAllowed(start, target);
        if (!locked && !CanReachPosition(target)) {
            Raise(flashHoldRed);
            Raise(rejectEvent);
            engine::Log::Info("can't reach");
            move.jumpSize = 1;
            return;
        }
        if (!locked && !gridData->PointIsClimbable(target)) {
            Refuse("hold not climbable");
            return;
        }
    }
    if (locked) {
        engine::Log::Info("hold not allowed");
        Raise(rejectEvent);
        Raise(flashLockEvent);
        move.jumpSize = 1;
        return;
    }

    engine::Log::Info("Go for it!");
    UpdatePositions();
    moveCommand = true;
    ExecuteMove();
}

void MoveController::UpdatePositions() {
    MoveData& move = *moveData;
    if (!move.canMove) return;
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

    if (IsSaveCode(next)) {
        if (hands) {
            Raise(saveHoldEvent);
            if (!IsSaveCode(last)) EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
        }
    } else if (IsSaveCode(last) && hands) {
        EventManager::TriggerEvent(EventManager::DISABLE_VISTA);
    }

    if (HasCode(next, HoldCode::Top) && hands) {
        routeComplete = true;
        move.canMove = false;
    }

    if (move.activeBodyPart == MoveData::kFeet)
        positionData->secondaryPosition = move.newPosition;
    else if (hands)
        positionData->primaryPosition = move.newPosition;

    if (move.isJump) {
        const float penalty = timerData ? timerData->ConvertDifficultyToTime(0.1f) : 0.0f;
        const bool practice = timerData && timerData->practiceMode;
        if (HasCode(next, HoldCode::Tiny) && !practice) {
            // Nobody sticks a jump onto a tiny hold.
            engine::Log::Info("Fall");
            OnHoldTimerOver();
            if (timerData) timerData->GivePenalty(penalty);
            return;
        }
        positionData->secondaryPosition = move.newPosition + kUnderHands;
        if (timerData) timerData->GivePenalty(penalty);
    }

    if (routeComplete) {
        Raise(saveHoldEvent);
        Raise(completeEvent);
        return;
    }
    move.isMoving = false;
    move.canMove = true;
    engine::Log::Info("Movement successfully completed");
}

void MoveController::OnHoldTimerOver() {
    StopAllSequences();
    if (!moveData) return;
    moveData->isMoving = false;
    moveData->SetJumpTimer(0);
    moveData->canMove = false;
    moveCommand = false;
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Fall);
}

void MoveController::OnStartRoute() {
    if (!Wired()) return;
    moveData->canMove = true;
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
    moveData->moveDirection = engine::Vector3::Zero();
    // A jump of the previous climb must not move the feet off their start cell.
    moveData->isJump = false;
    UpdatePositions();
}

void MoveController::OnRestartRoute() {
    if (!Wired()) return;
    MoveToLastSavePoint();
    moveData->canMove = true;
    moveData->SetJumpTimer(0);
    EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
    EventManager::TriggerEvent(EventManager::PLAYER_RESET_TO_LAST_SAVEHOLD);
}

void MoveController::MoveToLastSavePoint() {
    positionData->primaryPosition = positionData->latestSavePosition;
    positionData->secondaryPosition = positionData->latestSavePosition + kUnderHands;
    moveData->newPosition = positionData->latestSavePosition;
}

void MoveController::CancelMove() {
    engine::Log::Info("cancelled");
    moveCommand = false;
}

void MoveController::SetJumping(const std::string&) {
    ProgressManager* progress = ProgressManager::instance();
    const bool unlocked = progress && progress->IsAreaUnlocked("IslandSpikes");
    if (moveData) moveData->canJump = unlocked;
    engine::Log::Info(std::string("jumpEnabler: ") + (unlocked ? "True" : "False"));
}

} // namespace topout
