/*
 * Turns each begun move into a timed wait that ends by raising animationOverEvent, with `pending`
 * holding the current wait.
 */
#include "game/animation/MoveAnimationStandIn.h"

#include "engine/core/Log.h"
#include "game/core/GameEvent.h"

namespace topout {

void MoveAnimationStandIn::OnBeginAnimation() {
    // Without this, an earlier wait could still raise the event.
    StopSequence(pending);
    pending = StartSequence(FinishMove(moveTime));
}

engine::Co MoveAnimationStandIn::FinishMove(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (animationOverEvent) animationOverEvent->Raise();
}

void MoveAnimationStandIn::OnHoldTimerOver() {
    StopSequence(pending);
    engine::Log::Info("fall");
}

void MoveAnimationStandIn::OnRestart() { StopSequence(pending); }

} // namespace topout
