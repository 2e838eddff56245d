#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Camera;

// Where world points land on screen this frame, through one camera. The renderer works it out
// once a frame for the main camera and hands it to every graphic, so the camera is looked up
// (and its pose read) once rather than once per drawn object.
class CameraView {
public:
    // The view through `camera` (nothing is seen through none) for a frame of this size.
    static CameraView Of(const Camera* camera, Vector2 screenSize);

    // The draw point (top-left origin, y down) and the pixels one world unit spans there; false
    // for a point at or behind the eye of a perspective camera, or without a camera.
    bool Project(Vector3 world, Vector2& point, float& pixelsPerUnit) const;
    // Whether a disc of `radius` pixels round a draw point reaches into the screen.
    bool OnScreen(Vector2 point, float radius) const;
    // The part of the z = 0 plane the screen shows; false when some corner of the screen does
    // not look at the plane (a camera turned away from it) or there is no camera.
    bool VisiblePlane(Vector2& min, Vector2& max) const;

    // The same camera, pose and lens, on a screen of the same size: pictures drawn through one
    // view are still right through the other.
    bool SameAs(const CameraView& other) const;

    const Camera* camera = nullptr;
    Vector2 screen;

private:
    // A camera without a parent, turn or scale (the usual climbing camera) projects with a few
    // multiplications; any other goes through the camera's own transforms.
    bool upright = false;
    bool orthographic = true;
    Vector3 eye;
    Vector3 angles;
    float lens = 0;
    // Pixels a unit: at any depth (orthographic) or at one unit of depth (perspective).
    float pixelsPerUnit = 0;
    bool seesPlane = false;
    Vector2 planeMin, planeMax;
};

} // namespace engine
