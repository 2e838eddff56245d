/*
 * Shifts each remaining layer against the camera by speedModifier: at 0.5, a camera step of 2 to
 * the right moves the layers 1 to the left.
 */
#include "game/camera/CameraParallax.h"

#include "engine/scene/GameObject.h"

namespace topout {

void CameraParallax::MoveParallax(engine::Vector3 cameraMovement) {
    for (engine::GameObject* layer : layers) {
        if (!layer || layer->destroyed()) continue;
        engine::Transform& t = layer->transform();
        const engine::Vector3 p = t.position();
        t.SetPosition({p.x - cameraMovement.x * speedModifier, p.y - cameraMovement.y * speedModifier, p.z});
    }
}

} // namespace topout
