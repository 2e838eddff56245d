#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

#include <string>

namespace engine {
class Animator;
}

namespace topout {

class AnimationData;
class AnimationLogic_SO;

// Plays the climber's states so that a clip made for one second lasts one move. It lives for the
// whole run, the state machine only as long as its scene: a state machine that is gone plays
// nothing.
class CustomAnimator : public engine::DataAsset {
public:
    static constexpr const char* kSpeedParameter = "AnimationSpeed";

    engine::Ref<engine::Animator> anim;
    AnimationData* animationData = nullptr;
    AnimationLogic_SO* animationLogic = nullptr;

    void SetAnimation(engine::Animator* animator);
    // From the state's start, no fade; then the speed: the logic's multiplier over the move time.
    void PlayClip(const std::string& stateName);
};

} // namespace topout
