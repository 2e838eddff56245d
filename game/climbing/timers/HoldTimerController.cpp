/*
 * Counts down the time on the hold under the hands and starts the fall once it is used up. The
 * times live in HoldTimerData, which is ticked here each frame and pointed at a new hold by the
 * triggers, after which the widget is told to follow. Running out sets a freeze that makes move
 * triggers do nothing until the reset to the last save hold lifts it.
 */
#include "game/climbing/timers/HoldTimerController.h"

#include "engine/scene/Require.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/timers/HoldTimerUI.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"

#include <algorithm>

namespace topout {

void HoldTimerController::Awake() {
    engine::Require(*this, holdTimerData, "holdTimerData");
    engine::Require(*this, timeOverEvent, "timeOverEvent");
}

void HoldTimerController::OnEnable() {
    if (holdTimerData) holdTimerData->timerObjectRef = gameObject().ref();
}

void HoldTimerController::Start() {
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &HoldTimerController::OnPauseGame);
    EventManager::Subscribe(EventManager::TIMER_PENALTY, this, &HoldTimerController::OnTimerPenalty);
    EventManager::Subscribe(EventManager::PLAYER_RESET_TO_LAST_SAVEHOLD, this,
                            &HoldTimerController::UnfreezeTimer);
    anim = gameObject().GetComponent<engine::Animator>();
}

void HoldTimerController::Update() {
    HoldTimerData* data = holdTimerData;
    if (!data || data->practiceMode || data->timerDisabled) return;
    // Stands before the timerIsOn test, so holds left behind go on refilling while the hands are
    // on an untimed one.
    data->RefillTick();
    if (!data->timerIsOn) return;
    const float dt = engine::Runtime::Current().time().deltaTime;
    // Two clocks run side by side: currentTimer decides the fall, the entry's timer is what a
    // return to the hold starts from. A fresh 5 second hold is remembered at 4.9, so leaving it
    // after 2 seconds keeps about 2.9.
    if (data->currentPointTimer && data->currentPointTimer->timer > 0) data->currentPointTimer->timer -= dt;
    // The frame that takes the timer to zero or below only subtracts; the fall starts on the next
    // one.
    if (data->currentTimer > 0)
        data->currentTimer -= dt;
    else
        StartSequence(TimerOver());
}

engine::Co HoldTimerController::TimerOver() {
    // Has to be set before the wait, or a trigger during the delay would pick a hold and switch
    // the timer on again.
    freezeTimer = true;
    if (moveData) {
        moveData->Block(MoveBlock::Falling);
        moveData->moveDirection = engine::Vector3::Zero();
    }
    // Off at once, so the run-out starts only one fall.
    if (holdTimerData) {
        holdTimerData->timerIsOn = false;
        // A hold that ran out refills from empty, not from below it.
        if (auto* spent = holdTimerData->currentPointTimer) spent->timer = std::max(spent->timer, 0.0f);
    }
    co_await engine::WaitForSeconds(kFallDelay);
    if (timeOverEvent) timeOverEvent->Raise();
}

void HoldTimerController::OnTimerTrigger() {
    if (freezeTimer || !holdTimerData || !gridData || !moveData || !positionData) return;
    const bool hands = moveData->activeBodyPart == MoveData::kHands;
    // A feet move looks up the hold already held, so SetTimer finds its entry and carries on from
    // the remembered time instead of a full one.
    const engine::Vector3 cell = hands ? moveData->newPosition : positionData->hands();
    holdTimerData->SetTimer(gridData->GetPointRefAt(cell));
    if (ui) ui->OnTimerTrigger(hands);
}

void HoldTimerController::OnRouteStart() {
    if (!holdTimerData || !gridData || !positionData) return;
    // Must be cleared first, because SetTimer returns without doing anything while it is set.
    holdTimerData->timerDisabled = false;
    holdTimerData->timerIsOn = false;
    holdTimerData->SetTimer(gridData->GetPointRefAt(positionData->hands()));
    if (ui) ui->OnTimerTrigger(true);
}

void HoldTimerController::OnPauseGame(const std::string& pause) {
    // One event serves both ways: this text stops the timer and any other lets it run again.
    if (holdTimerData) holdTimerData->timerDisabled = pause == "PAUSE_GAME";
}

// Only shows the loss; GivePenalty takes the time off before it raises the event.
void HoldTimerController::OnTimerPenalty(const std::string&) {
    engine::Log::Info("penalty");
    if (anim) anim->Play(kPenaltyState);
}

void HoldTimerController::UnfreezeTimer(const std::string&) {
    engine::Log::Info("unfreezing timer");
    freezeTimer = false;
    // Back on the save hold, that hold is under the hands: the one that ran out is left and
    // refills like any other, instead of waiting, empty, for the climber to come back to it.
    if (holdTimerData && gridData && positionData) {
        holdTimerData->SetTimer(gridData->GetPointRefAt(positionData->primaryPosition));
        if (ui) ui->OnTimerTrigger(true);
    }
}

} // namespace topout
