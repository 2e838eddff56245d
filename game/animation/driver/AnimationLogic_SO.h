#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

#include <string>

namespace engine {
class Animator;
}

namespace topout {

class MoveData;
class PositionData;

// Picks the climber's state for the situation: the rest of the stance, the move of a body part
// in a direction from it, or the finish of a route.
class AnimationLogic_SO : public engine::DataAsset {
public:
    MoveData* move = nullptr;
    PositionData* position = nullptr;
    // The climber's state machine of the loaded scene; empty once that scene is gone.
    engine::Ref<engine::Animator> anim;
    // Playback speed factor; every name found sets it back to 1.
    float speedMultiplier = 1;

    engine::Animator* Anim() const { return anim.Get(); }
    float SpeedMultiplier() const { return speedMultiplier; }

    std::string GetAnimationID();
    // The positions are not used: the shared move and position records tell the situation.
    std::string GetBoulderAnimation(engine::Vector2 currentPos, engine::Vector2 nextPos);
    // Topping out, for routes that can be topped.
    std::string GetTopAnimation();
    // The last reach of a route that cannot be topped.
    std::string GetAltTopAnimation();

private:
    engine::Vector2 Stance() const;
    std::string Found(std::string name);
};

} // namespace topout
