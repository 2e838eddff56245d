#pragma once

#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

namespace topout {

// Where world points of the wall land on screen this frame, through the main camera. Every
// hold, bolt and overlay draws through one of these, so the camera is looked up (and its pose
// worked out) once a frame rather than once per drawn object.
class WallView {
public:
    // The view of the main camera for a frame of this size; false without a main camera.
    static bool Current(engine::Vector2 screenSize, WallView& view);

    // The draw point (top-left origin, y down) and the pixels one cell spans there; false for a
    // point at or behind the eye of a perspective camera.
    bool Project(engine::Vector3 world, engine::Vector2& point, float& pixelsPerCell) const;
    // Whether a disc of `radius` pixels round a draw point reaches into the screen.
    bool OnScreen(engine::Vector2 point, float radius) const;
    // The part of the wall plane (z = 0) the screen shows; false when some corner of the screen
    // does not look at the wall (a camera turned away from it).
    bool VisibleWall(engine::Vector2& min, engine::Vector2& max) const;

    const engine::Camera* camera = nullptr;
    engine::Vector2 screen;

private:
    // A camera without a parent, turn or scale (the usual climbing camera) projects with a few
    // multiplications; any other goes through the camera's own transforms.
    bool upright = false;
    bool orthographic = true;
    engine::Vector3 eye;
    // Pixels a cell: at any depth (orthographic) or at one cell of depth (perspective).
    float pixelsPerCell = 0;
};

} // namespace topout
