/*
 * Current fills a view from the main camera, and the other methods then work from that snapshot.
 * The camera lookup is shared by all callers through one file-wide cache, while the pose is copied
 * anew on each call. Project takes a short path for an upright camera and asks the camera itself
 * otherwise.
 */
#include "game/visuals/wall/WallView.h"

#include "engine/core/Ref.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace topout {

namespace {
// Objects closer to a perspective eye than this are not drawn.
constexpr float kNearPlane = 0.05f;

// Valid for one frame of one run; the run is kept too because a frame number alone could match in
// another run.
struct CameraCache {
    engine::Ref<engine::Camera> camera;
    uint64_t run = 0;
    long frame = -1;
};
CameraCache cache;

// The comparison is exact, so even a slight turn or scale sends Project down the general path.
bool Upright(const engine::Camera& camera) {
    const engine::Transform& pose = camera.transform();
    return !pose.parent() && pose.localEulerAngles == engine::Vector3::Zero() &&
           pose.localScale == engine::Vector3::One();
}
} // namespace

bool WallView::Current(engine::Vector2 screenSize, WallView& view) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return false;
    engine::Camera* camera = cache.camera.Get();
    if (!camera || !camera->isActiveAndEnabled() || cache.run != rt->serial() ||
        cache.frame != rt->time().frameCount) {
        camera = engine::Camera::main();
        cache.camera = camera ? camera->refAs<engine::Camera>() : engine::Ref<engine::Camera>();
        cache.run = rt->serial();
        cache.frame = rt->time().frameCount;
    }
    if (!camera) return false;
    // The pose is read every time: it is cheap, and a camera may move between two drawings.
    view.camera = camera;
    view.screen = screenSize;
    view.upright = Upright(*camera);
    view.orthographic = camera->orthographic;
    view.eye = camera->transform().localPosition;
    // For a perspective camera this is the scale at depth 1, which Project divides by the real
    // depth: 600 becomes 75 at 8 cells away.
    view.pixelsPerCell = camera->PixelsPerUnit(1, screenSize);
    return true;
}

bool WallView::Project(engine::Vector3 world, engine::Vector2& point, float& pixelsPerCellOut) const {
    if (!camera) return false;
    if (!upright) {
        const float depth = camera->Depth(world);
        // Checked before projecting, as a depth near zero would blow up the scale; an orthographic
        // scale does not depend on depth.
        if (!camera->orthographic && depth <= kNearPlane) return false;
        point = camera->WorldToDrawPoint(world, screen);
        pixelsPerCellOut = camera->PixelsPerUnit(depth, screen);
        return pixelsPerCellOut > 0;
    }
    float ppu = pixelsPerCell;
    if (!orthographic) {
        const float depth = world.z - eye.z;
        if (depth <= kNearPlane) return false;
        ppu /= depth;
    }
    // The eye maps to the screen's centre, and y is subtracted because draw points grow downwards.
    // On a 400 by 800 screen at 75 pixels a cell, a point 2 right and 1 up of the eye lands at
    // (350, 325).
    point = {screen.x * 0.5f + (world.x - eye.x) * ppu, screen.y * 0.5f - (world.y - eye.y) * ppu};
    pixelsPerCellOut = ppu;
    return ppu > 0;
}

bool WallView::OnScreen(engine::Vector2 point, float radius) const {
    return point.x + radius >= 0 && point.y + radius >= 0 && point.x - radius <= screen.x &&
           point.y - radius <= screen.y;
}

bool WallView::VisibleWall(engine::Vector2& min, engine::Vector2& max) const {
    if (!camera) return false;
    const engine::Vector2 corners[] = {{0, 0}, {screen.x, 0}, {0, screen.y}, {screen.x, screen.y}};
    for (int i = 0; i < 4; ++i) {
        engine::Vector3 hit;
        if (!camera->ScreenPointToWall(corners[i], screen, hit)) return false;
        // The first hit sets both ends, so the caller's old values play no part. After a false
        // return they may hold only some of the corners.
        if (i == 0) min = max = hit.XY();
        min = {std::min(min.x, hit.x), std::min(min.y, hit.y)};
        max = {std::max(max.x, hit.x), std::max(max.y, hit.y)};
    }
    return true;
}

} // namespace topout
