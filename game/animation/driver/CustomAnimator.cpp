#include "game/animation/driver/CustomAnimator.h"

#include "engine/animation/Animator.h"
#include "game/animation/driver/AnimationData.h"
#include "game/animation/driver/AnimationLogic_SO.h"

namespace topout {

void CustomAnimator::PlayClip(const std::string& stateName) {
    if (!anim) return;
    anim->Play(stateName, 0, 0);
    if (!animationLogic || !animationData || animationData->moveTime <= 0) return;
    anim->SetFloat(kSpeedParameter, animationLogic->speedMultiplier / animationData->moveTime);
}

} // namespace topout
