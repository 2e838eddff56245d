/*
 * Turns a camera into affine maps for the backdrop: a few probe points go through
 * WorldToDrawPoint, and the map is read off from where they land. LayerView does this for a plane
 * at a given depth, using CameraDistance when the camera is orthographic; SkyFrame does it for
 * directions far ahead. Nothing is kept between calls.
 */
#include "game/visuals/scenery/SceneryProjection.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <cmath>

namespace topout {

namespace {

engine::Vector2 Unit(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? v / length : engine::Vector2{0, 0};
}

// An affine map from where three points of the plane go: the origin, +x and +y.
engine::Affine2 FromPoints(engine::Vector2 origin, engine::Vector2 alongX, engine::Vector2 alongY) {
    const engine::Vector2 ex = alongX - origin, ey = alongY - origin;
    return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
}

} // namespace

// In perspective, measures the depth of the wall point (z = 0) at the eye's own x and y. A wall
// level with or behind the camera falls back to the nominal distance, so the result stays positive
// for the division in LayerView.
float SceneryProjection::CameraDistance(const engine::Camera& camera) {
    if (camera.orthographic) return scenery_style::kNominalCameraDistance;
    const engine::Vector3 eye = camera.transform().position();
    const float d = camera.Depth({eye.x, eye.y, 0});
    return d > 0 ? d : scenery_style::kNominalCameraDistance;
}

bool SceneryProjection::LayerView(const engine::Camera& camera, float depth, engine::Vector2 screenSize,
                                  engine::Affine2& view) {
    const engine::Vector3 eye = camera.transform().position();
    if (!camera.orthographic) {
        // Checked before projecting, since points at or behind the eye have no usable projection;
        // view is left unwritten on false.
        if (camera.Depth({eye.x, eye.y, depth}) <= 1e-3f) return false;
        view = FromPoints(camera.WorldToDrawPoint({0, 0, depth}, screenSize),
                          camera.WorldToDrawPoint({1, 0, depth}, screenSize),
                          camera.WorldToDrawPoint({0, 1, depth}, screenSize));
        return true;
    }
    const float distance = CameraDistance(camera);
    if (distance + depth <= 1e-3f) return false;
    // Similar triangles pull each point towards the eye's x and y. With distance 10 and depth 30,
    // k is 0.25, so a point 8 units to the side lands where the wall shows 2; depth 0 gives k = 1.
    const float k = distance / (distance + depth);
    auto project = [&](float x, float y) {
        return camera.WorldToDrawPoint({eye.x + (x - eye.x) * k, eye.y + (y - eye.y) * k, 0}, screenSize);
    };
    view = FromPoints(project(0, 0), project(1, 0), project(0, 1));
    return true;
}

engine::Affine2 SceneryProjection::SkyFrame(const engine::Camera& camera, engine::Vector2 screenSize) {
    const engine::Transform& pose = camera.transform();
    const engine::Vector3 eye = pose.position();
    // Subtracting the eye leaves only the direction, and normalizing removes any scale in the
    // pose.
    const engine::Vector3 forward = (pose.TransformPoint({0, 0, 1}) - eye).Normalized();
    // The sky keeps to the world's axes: a camera rolled over sees it rolled.
    const engine::Vector3 right{1, 0, 0}, worldUp{0, 1, 0};
    // Far along the view, so only directions matter; a small step keeps a perspective view flat.
    const float far = 1000, step = camera.orthographic ? 1.0f : 10.0f;
    const engine::Vector3 centre = eye + forward * far;
    const engine::Vector2 origin = camera.WorldToDrawPoint(centre, screenSize);
    // Only the directions are kept, so one sky unit is one draw pixel whatever the step; an axis
    // that projects to nothing becomes zero.
    const engine::Vector2 ex = Unit(camera.WorldToDrawPoint(centre + right * step, screenSize) - origin);
    const engine::Vector2 ey = Unit(camera.WorldToDrawPoint(centre + worldUp * step, screenSize) - origin);
    return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
}

} // namespace topout
