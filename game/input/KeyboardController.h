#pragma once

#include "game/input/SteeringSource.h"

namespace topout {

class GameEvent;

// Desktop steering: arrows move the hands, W A S D the feet, each on release; Space held asks
// for a jump and Return catches one. Works alongside the on-screen buttons.
class KeyboardController : public SteeringSource {
public:
    GameEvent* jumpCancelEvent = nullptr;
    GameEvent* jumpCatchEvent = nullptr;

    void GetKeyInput();

protected:
    bool Listening() const override;
    void ReadInput() override { GetKeyInput(); }
};

} // namespace topout
