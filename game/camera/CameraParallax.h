#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

// Moves flat scenery layers against the camera's movement, for views whose camera draws no depth
// of its own (an orthographic one).
class CameraParallax : public engine::Component {
public:
    std::vector<engine::GameObject*> layers;
    float speedModifier = 0.5f;

    void MoveParallax(engine::Vector3 cameraMovement);
};

} // namespace topout
