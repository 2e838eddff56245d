/*
 * Restarts a state in the current state machine, then sets its speed if both data records are
 * there.
 */
#include "game/animation/driver/CustomAnimator.h"

#include "engine/animation/Animator.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"

namespace topout {

void CustomAnimator::SetAnimation(engine::Animator* animator) {
    anim = animator ? animator->refAs<engine::Animator>() : nullptr;
}

void CustomAnimator::PlayClip(const std::string& stateName) {
    engine::Animator* const machine = anim.Get();
    if (!machine) return;
    machine->Play(stateName, 0, 0);
    if (!animationLogic || !animationData || animationData->moveTime <= 0) return;
    // With multiplier 1 and move time 0.35 the speed is about 2.86, so a one-second clip lasts
    // 0.35 seconds.
    machine->SetFloat(kSpeedParameter, animationLogic->speedMultiplier / animationData->moveTime);
}

} // namespace topout
