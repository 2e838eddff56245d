#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

namespace engine {
class GameObject;
}

namespace topout {

// The climber object of the loaded scene, for whoever needs to find it.
class PlayerData : public engine::DataAsset {
public:
    engine::Ref<engine::GameObject> playerObject;

    // Nothing once the climber's scene is gone.
    engine::GameObject* PlayerObject() const { return playerObject.Get(); }
};

} // namespace topout
