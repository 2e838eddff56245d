#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

// A camera looking at the wall. For now it faces +z from its transform's world position (the
// climbing wall is the z = 0 plane in front of it) and its rotation is not honoured; the
// rendering issue adds the rest. Screen points are pixels with the origin bottom-left.

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    // Half the visible height in world units (orthographic).
    float orthographicSize = 5;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60;

    // The first active camera tagged "MainCamera"; nothing when there is none.
    static Camera* main();

    // The point of the z = 0 wall plane under a screen point; screen.z is not used. A
    // perspective camera whose ray cannot reach the plane gives the camera's own position.
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;
    // The same, telling whether the ray through the point meets the wall plane in front of the
    // camera; an orthographic camera always does.
    bool ScreenPointToWall(Vector2 screen, Vector2 screenSize, Vector3& hit) const;
    // Pixels of a world point; z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;

private:
    // World units per pixel at one unit of depth (perspective) or on any plane (orthographic).
    float UnitsPerPixel(Vector2 screenSize) const;
};

} // namespace engine
