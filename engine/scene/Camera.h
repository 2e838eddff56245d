#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

// A camera looking along its transform's forward axis (+z when unrotated, so the climbing wall,
// the z = 0 plane, lies in front of a camera at negative z). Perspective cameras have a vertical
// field of view, orthographic ones a half height; either way the view fills the screen.
//
// Two pixel conventions meet here: screen points (input, WorldToScreenPoint) have the origin at
// the bottom-left with y up, as the input state does; draw points (WorldToDrawPoint) have it at
// the top-left with y down, as the draw list does. Viewport points are fractions of the screen
// from the bottom-left corner.

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = true;
    // Half the visible height in world units (orthographic).
    float orthographicSize = 5;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60;

    // The first active, enabled camera tagged "MainCamera" (the persistent scene's first, then in
    // the order they were made); nothing when there is none. Only the cameras alive are looked
    // at, never the whole scene.
    static Camera* main();

    // Takes the lens of another camera (projection, size, field of view); not its pose.
    void CopyFrom(const Camera& other);

    // The point of the z = 0 wall plane under a screen point; screen.z is not used. A
    // perspective camera whose ray cannot reach the plane gives the camera's own position.
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;
    // The same, telling whether the ray through the point meets the wall plane in front of the
    // camera.
    bool ScreenPointToWall(Vector2 screen, Vector2 screenSize, Vector3& hit) const;
    // Pixels of a world point (bottom-left origin); z is its depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    // Pixels of a world point for drawing (top-left origin, y down). A point at or behind the
    // eye of a perspective camera lands at the screen centre; check its depth when that matters.
    Vector2 WorldToDrawPoint(Vector3 world, Vector2 screenSize) const;
    // Depth of a world point in front of the camera (negative behind it).
    float Depth(Vector3 world) const;
    // How many pixels one world unit spans at this depth in front of the camera; the same at
    // every depth for an orthographic camera, 0 at or behind a perspective camera's eye.
    float PixelsPerUnit(float depth, Vector2 screenSize) const;

    // Screen pixels <-> fractions of the view (bottom-left origin); z passes through. Works on
    // differences of points as well, which is how drags are measured.
    static Vector3 ScreenToViewportPoint(Vector3 screen, Vector2 screenSize);
    static Vector3 ViewportToScreenPoint(Vector3 viewport, Vector2 screenSize);
    // The world size of the whole view on the plane at this depth (width, height).
    Vector2 ViewSizeAt(float depth, Vector2 screenSize) const;

private:
    // World units per pixel at one unit of depth (perspective) or on any plane (orthographic).
    float UnitsPerPixel(Vector2 screenSize) const;

    // The camera list of the run it was made in (Runtime::registries); none without a runtime.
    std::vector<Camera*>* home = nullptr;
};

} // namespace engine
