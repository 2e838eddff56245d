#pragma once

#include "game/input/SteeringSource.h"

namespace topout {

// Steering with a game controller: the D-pad or the left stick moves the hands, the face
// buttons (Y up, X left, A down, B right) or the right stick the feet, each on the push; a
// shoulder button held asks for a jump. Start pauses through the pages' own navigation.
class GamepadController : public SteeringSource {
public:
    void GetPadInput();

protected:
    void ReadInput() override { GetPadInput(); }
};

} // namespace topout
