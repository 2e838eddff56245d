#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace topout {

class PlayerData;

// Publishes the climber object in the shared player record when it first starts.
class PlayerController : public engine::Component {
public:
    engine::GameObject* playerObject = nullptr;
    PlayerData* playerData = nullptr;

    void OnTimeOver();

protected:
    void Start() override;
};

} // namespace topout
