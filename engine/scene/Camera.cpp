/*
 * Converts between screen pixels and world space for both projections, and finds the main camera.
 * Cameras put themselves on the current runtime's list, which main() searches. UnitsPerPixel is
 * the shared scale: picking multiplies by it to build a ray in the camera's frame, projecting
 * divides by it, and a perspective view first multiplies it by depth. Screen height alone sets
 * that scale, so a wider screen shows more world at the same size.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
} // namespace

namespace {
bool IsMain(const Camera& camera, const Runtime& rt) {
    // attached() is tested first because gameObject() dereferences the owner, which is null until
    // the component is attached.
    return camera.attached() && !camera.destroyed() && &camera.gameObject().runtime() == &rt &&
           camera.isActiveAndEnabled() && camera.gameObject().tag == "MainCamera";
}
} // namespace

Camera::Camera() {
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        // The list is remembered so that the destructor leaves the one joined here, whichever
        // runtime is current by then.
        home = &rt->registries().cameras;
        home->push_back(this);
    }
}

Camera::~Camera() {
    if (home) std::erase(*home, this);
}

Camera* Camera::main() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    Camera* found = nullptr;
    for (Camera* camera : rt->registries().cameras) {
        if (!IsMain(*camera, *rt)) continue;
        // A persistent camera wins at once; another match is only held while the search goes on.
        if (&camera->gameObject().scene() == &rt->persistentScene()) return camera;
        if (!found) found = camera;
    }
    return found;
}

void Camera::CopyFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
}

float Camera::UnitsPerPixel(Vector2 screenSize) const {
    if (screenSize.y <= 0) return 0;
    // On a screen 1000 pixels high, orthographicSize 5 gives 2 * 5 / 1000 = 0.01 units per pixel;
    // a 60 degree field of view gives tan 30 = 0.577, about 0.00115 per unit of depth.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
    return 2 * halfHeight / screenSize.y;
}

bool Camera::ScreenPointToWall(Vector2 screen, Vector2 screenSize, Vector3& hit) const {
    const float perPixel = UnitsPerPixel(screenSize);
    const Vector2 offset = (screen - screenSize * 0.5f) * perPixel;
    // The ray in the camera's own frame: parallel rays from the image plane (orthographic) or
    // rays fanning out of the eye (perspective), both heading along +z.
    const Vector3 localOrigin = orthographic ? Vector3(offset.x, offset.y, 0) : Vector3::Zero();
    const Vector3 localDirection = orthographic ? Vector3(0, 0, 1) : Vector3(offset.x, offset.y, 1);
    const Transform& pose = transform();
    const Vector3 origin = pose.TransformPoint(localOrigin);
    // The direction need not have length 1: along divides by its z and then scales the same
    // vector.
    const Vector3 direction = pose.TransformPoint(localOrigin + localDirection) - origin;
    // A ray (almost) along the wall never reaches it in any useful place.
    if (std::fabs(direction.z) < 1e-6f * direction.Magnitude()) return false;
    // Solves origin.z + along * direction.z = 0; from z = -10 with direction.z = 1, along is 10.
    const float along = -origin.z / direction.z;
    // An orthographic view shows the wall from either side; an eye only sees what is ahead.
    if (!orthographic && along <= 0) return false;
    hit = origin + direction * along;
    // Rounding may leave a tiny z, so the hit is put exactly on the plane.
    hit.z = 0;
    return true;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const {
    Vector3 hit;
    return ScreenPointToWall(screen.XY(), screenSize, hit) ? hit : transform().position();
}

float Camera::Depth(Vector3 world) const { return transform().InverseTransformPoint(world).z; }

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    const float depth = local.z;
    float perPixel = UnitsPerPixel(screenSize);
    if (!orthographic) perPixel *= depth;
    // Catches a perspective depth of zero or less and an empty screen height, which would
    // otherwise divide by zero or mirror the point.
    if (perPixel <= 0) return {screenSize.x * 0.5f, screenSize.y * 0.5f, depth};
    return {screenSize.x * 0.5f + local.x / perPixel, screenSize.y * 0.5f + local.y / perPixel, depth};
}

Vector2 Camera::WorldToDrawPoint(Vector3 world, Vector2 screenSize) const {
    const Vector3 screen = WorldToScreenPoint(world, screenSize);
    return {screen.x, screenSize.y - screen.y};
}

float Camera::PixelsPerUnit(float depth, Vector2 screenSize) const {
    float perPixel = UnitsPerPixel(screenSize);
    if (!orthographic) perPixel *= depth;
    return perPixel > 0 ? 1 / perPixel : 0;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen, Vector2 screenSize) {
    return {screenSize.x != 0 ? screen.x / screenSize.x : 0, screenSize.y != 0 ? screen.y / screenSize.y : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport, Vector2 screenSize) {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z};
}

Vector2 Camera::ViewSizeAt(float depth, Vector2 screenSize) const {
    const float perPixel = PixelsPerUnit(depth, screenSize);
    // The value is pixels per world unit, so 1000 pixels at 100 per unit span 10 units; zero means
    // no visible plane.
    if (perPixel <= 0) return {0, 0};
    return {screenSize.x / perPixel, screenSize.y / perPixel};
}

} // namespace engine
