#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace topout {

// The climber's body parts as scene objects. The feet object stands for the feet's renderer.
class BodyPartHolder : public engine::Component {
public:
    engine::GameObject* hands = nullptr;
    engine::GameObject* feet = nullptr;
};

} // namespace topout
