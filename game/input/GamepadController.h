#pragma once

#include "engine/scene/Component.h"
#include "game/input/Steering.h"

namespace topout {

// Steering with a game controller: the D-pad or the left stick moves the hands, the face
// buttons (Y up, X left, A down, B right) or the right stick the feet, each on the push; a
// shoulder button held asks for a jump. Start pauses through the pages' own navigation.
class GamepadController : public engine::Component, public SteeringDevice {
public:
    float timerTime = 0.3f;

    void Read(Steering& steering) override;
};

} // namespace topout
