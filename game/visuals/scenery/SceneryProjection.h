#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"

namespace engine {
class Camera;
}

namespace topout {

// Where the backdrop's layers land on screen. A layer is a plane at some depth behind the wall;
// its points are world x and y on that plane (y up). A perspective camera gives parallax by
// itself; behind an orthographic one each layer is scaled about the camera as a perspective
// camera would show it from a nominal distance, so the backdrop moves slower than the wall
// either way and the wall plane itself maps exactly as the wall does.
class SceneryProjection {
public:
    // Layer plane to draw pixels (top-left origin); false when the plane is not in front of the
    // camera.
    static bool LayerView(const engine::Camera& camera, float depth, engine::Vector2 screenSize,
                          engine::Affine2& view);
    // The distance from the camera to the wall plane that the parallax follows.
    static float CameraDistance(const engine::Camera& camera);
    // The sky's frame for the camera: origin at the centre of the horizon, unit axes in pixels
    // along the world's right and up (so a camera turned upside down turns the sky too).
    static engine::Affine2 SkyFrame(const engine::Camera& camera, engine::Vector2 screenSize);
};

} // namespace topout
