#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace topout {

class MoveData;

// Shows the hands marker or the feet marker, whichever body part is moving.
class BodyPartSwitcher : public engine::Component {
public:
    engine::GameObject* objectHands = nullptr;
    engine::GameObject* objectFeet = nullptr;
    MoveData* moveData = nullptr;

    // A move channel: hands (0) or feet (1) take the marker; any other code changes nothing.
    void OnMoveEvent();
};

} // namespace topout
