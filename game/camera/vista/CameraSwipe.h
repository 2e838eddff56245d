#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace topout {

// A free-drag camera: the first finger drags it over an area from the origin to `bounds`, at a
// fixed depth. A new touch re-anchors before anything moves, so the camera never jumps.
class CameraSwipe : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kCamera; }
    // Maximum x and y.
    engine::Vector2 bounds;
    // Screen position of the previous drag sample.
    engine::Vector2 anchor;
    float cameraSpeed = 0.01f;
    int zPos = -10;

protected:
    void LateUpdate() override;
};

} // namespace topout
