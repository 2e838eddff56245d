#pragma once

#include "engine/scene/Component.h"

namespace topout {

// Plays the landing sound of a jump when the jump clip touches down.
class JumpLander : public engine::Component {
public:
    // The jump-land channel, raised at touch-down.
    void OnLandAnimation();
    void OnLandCatch() {}
};

} // namespace topout
