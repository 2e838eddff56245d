#pragma once

#include "engine/scene/Component.h"

namespace topout {

class GameEvent;

// Relays a lesson's blocking to the input sources through four channels: hands refused, feet
// refused, everything refused, nothing refused.
class TutorialControlsManager : public engine::Component {
public:
    GameEvent* blockHands = nullptr;
    GameEvent* blockFeet = nullptr;
    GameEvent* blockAll = nullptr;
    GameEvent* unblockAll = nullptr;

    // The input block codes: 0 hands, 1 feet, 2 all, 3 none; other values do nothing.
    void BlockInput(int type);
};

} // namespace topout
