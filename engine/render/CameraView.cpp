/*
 * Takes a snapshot of a camera's pose and lens for one frame, then projects world points with it.
 * Of gathers the values; Project uses them directly for an upright camera and asks the camera
 * itself otherwise. The camera pointer is kept, so the camera must outlive the view.
 */
#include "engine/render/CameraView.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// Objects closer to a perspective eye than this are not drawn.
constexpr float kNearPlane = 0.05f;

bool Exact(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool Upright(const Camera& camera) {
    // Position is not checked, since the short path subtracts the eye; any turn, scale or parent
    // would need the full transform.
    const Transform& pose = camera.transform();
    return !pose.parent() && pose.localEulerAngles == Vector3::Zero() && pose.localScale == Vector3::One();
}
} // namespace

CameraView CameraView::Of(const Camera* camera, Vector2 screenSize) {
    CameraView view;
    view.screen = screenSize;
    if (!camera) return view;
    view.camera = camera;
    view.upright = Upright(*camera);
    view.orthographic = camera->orthographic;
    view.eye = camera->transform().position();
    view.angles = camera->transform().eulerAngles();
    view.lens = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    // Taken at depth 1 so that Project can simply divide by the real depth under perspective.
    view.pixelsPerUnit = camera->PixelsPerUnit(1, screenSize);
    const Vector2 corners[] = {{0, 0}, {screenSize.x, 0}, {0, screenSize.y}, {screenSize.x, screenSize.y}};
    view.seesPlane = true;
    // The bounds are the box around the four corner hits, so for a tilted camera they can cover
    // more than the screen shows.
    for (int i = 0; i < 4 && view.seesPlane; ++i) {
        Vector3 hit;
        if (!camera->ScreenPointToWall(corners[i], screenSize, hit)) {
            view.seesPlane = false;
            break;
        }
        // The first hit seeds both bounds; starting from zero would always pull the world origin
        // in.
        if (i == 0) view.planeMin = view.planeMax = hit.XY();
        view.planeMin = {std::min(view.planeMin.x, hit.x), std::min(view.planeMin.y, hit.y)};
        view.planeMax = {std::max(view.planeMax.x, hit.x), std::max(view.planeMax.y, hit.y)};
    }
    return view;
}

bool CameraView::Project(Vector3 world, Vector2& point, float& pixelsPerUnitOut) const {
    if (!camera) return false;
    if (!upright) {
        const float depth = camera->Depth(world);
        if (!camera->orthographic && depth <= kNearPlane) return false;
        point = camera->WorldToDrawPoint(world, screen);
        pixelsPerUnitOut = camera->PixelsPerUnit(depth, screen);
        return pixelsPerUnitOut > 0;
    }
    float ppu = pixelsPerUnit;
    if (!orthographic) {
        const float depth = world.z - eye.z;
        if (depth <= kNearPlane) return false;
        // With 800 pixels a unit at depth 1, a point at depth 4 gets 200.
        ppu /= depth;
    }
    // World y goes up and draw y down, hence the minus. On a 540 by 960 screen at 100 pixels a
    // unit, a point 1 right of and 2 above the eye lands at (370, 280).
    point = {screen.x * 0.5f + (world.x - eye.x) * ppu, screen.y * 0.5f - (world.y - eye.y) * ppu};
    pixelsPerUnitOut = ppu;
    return ppu > 0;
}

bool CameraView::OnScreen(Vector2 point, float radius) const {
    // Tests the square around the disc, so one just off a corner may still pass.
    return point.x + radius >= 0 && point.y + radius >= 0 && point.x - radius <= screen.x &&
           point.y - radius <= screen.y;
}

bool CameraView::VisiblePlane(Vector2& min, Vector2& max) const {
    if (!camera || !seesPlane) return false;
    min = planeMin;
    max = planeMax;
    return true;
}

bool CameraView::SameAs(const CameraView& other) const {
    // Compared exactly: even a tiny camera movement makes the views differ.
    return camera == other.camera && screen.x == other.screen.x && screen.y == other.screen.y &&
           orthographic == other.orthographic && Exact(eye, other.eye) && Exact(angles, other.angles) &&
           lens == other.lens && upright == other.upright;
}

} // namespace engine
