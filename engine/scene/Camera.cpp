#include "engine/scene/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
} // namespace

Camera* Camera::main() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    for (Camera* camera : rt->FindObjectsOfType<Camera>())
        if (camera->gameObject().tag == "MainCamera") return camera;
    return nullptr;
}

float Camera::UnitsPerPixel(Vector2 screenSize) const {
    if (screenSize.y <= 0) return 0;
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
    return 2 * halfHeight / screenSize.y;
}

bool Camera::ScreenPointToWall(Vector2 screen, Vector2 screenSize, Vector3& hit) const {
    const Vector3 eye = transform().position();
    const float perPixel = UnitsPerPixel(screenSize);
    const Vector2 offset = (screen - screenSize * 0.5f) * perPixel;
    if (orthographic) {
        hit = {eye.x + offset.x, eye.y + offset.y, 0};
        return true;
    }
    // The ray leaves the eye along (offset, 1); it meets z = 0 only when the wall is in front.
    const float depth = -eye.z;
    if (depth <= 0) return false;
    hit = {eye.x + offset.x * depth, eye.y + offset.y * depth, 0};
    return true;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const {
    Vector3 hit;
    return ScreenPointToWall(screen.XY(), screenSize, hit) ? hit : transform().position();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const Vector3 eye = transform().position();
    const float depth = world.z - eye.z;
    float perPixel = UnitsPerPixel(screenSize);
    if (!orthographic) perPixel *= depth;
    if (perPixel == 0) return {screenSize.x * 0.5f, screenSize.y * 0.5f, depth};
    return {screenSize.x * 0.5f + (world.x - eye.x) / perPixel,
            screenSize.y * 0.5f + (world.y - eye.y) / perPixel, depth};
}

} // namespace engine
