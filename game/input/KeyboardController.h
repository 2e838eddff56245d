#pragma once

#include "engine/scene/Component.h"
#include "game/input/Steering.h"

namespace topout {

// Desktop keys, through the steering's binding table (the player's "Key.*" settings): the
// move keys act on release, the jump key held charges a jump, the pause and hint keys act on
// the press. Works alongside the on-screen buttons.
class KeyboardController : public engine::Component, public SteeringDevice {
public:
    float timerTime = 0.3f;

    void Read(Steering& steering) override;
};

} // namespace topout
