/*
 * Projects the wall's corners through the main camera and turns them into zero, one or two open
 * bands of rows. Visible keeps the result for the current run, frame and screen size, and
 * ForEachBand reads it and puts Clip and Unclip around each partial band. Where the corners do not
 * show that the wall covers whole rows, the answer is the whole screen, which costs extra drawing
 * but leaves no gap in the backdrop.
 */
#include "game/visuals/SceneryOcclusion.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/WallGraphic.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

// The wall's soft edge lies half outside it: the backdrop reaches under it.
constexpr float kUnderEdge = 2;

SceneryBands WholeScreen(engine::Vector2 screenSize) {
    SceneryBands bands;
    bands.count = 1;
    bands.bottom[0] = screenSize.y;
    return bands;
}

SceneryBands Compute(engine::Runtime& rt, engine::Vector2 screenSize) {
    const engine::Camera* camera = engine::Camera::main();
    const WallGraphic* wall = rt.FindObjectOfType<WallGraphic>();
    if (!camera || !wall) return WholeScreen(screenSize);
    const WallGraphic::Extent e = wall->Bounds();
    // A perspective projection has no useful result for a point level with or behind the camera,
    // so this test must come before the corners are projected.
    if (!camera->orthographic &&
        (camera->Depth({e.left, e.top, 0}) <= 0 || camera->Depth({e.right, e.bottom, 0}) <= 0))
        return WholeScreen(screenSize);
    const engine::Vector2 topLeft = camera->WorldToDrawPoint({e.left, e.top, 0}, screenSize);
    const engine::Vector2 topRight = camera->WorldToDrawPoint({e.right, e.top, 0}, screenSize);
    const engine::Vector2 footLeft = camera->WorldToDrawPoint({e.left, e.bottom, 0}, screenSize);
    const engine::Vector2 footRight = camera->WorldToDrawPoint({e.right, e.bottom, 0}, screenSize);
    // Only a level wall reaching past both sides of the screen hides whole rows.
    const bool level = std::fabs(topLeft.y - topRight.y) < 0.5f && std::fabs(footLeft.y - footRight.y) < 0.5f;
    // The innermost corner on each side decides, so both upper and lower corners must reach the
    // screen's edge.
    const bool spans =
        std::max(topLeft.x, footLeft.x) <= 0 && std::min(topRight.x, footRight.x) >= screenSize.x;
    const float top = topLeft.y, foot = footLeft.y;
    if (!level || !spans || !(foot > top)) return WholeScreen(screenSize);
    SceneryBands bands;
    // With a height of 1000, top 200 and foot 900, the bands are 0 to 202 and 898 to 1000. A wall
    // covering the full height adds neither band, and a count of 0 means nothing is painted.
    if (top > 0) {
        bands.top[bands.count] = 0;
        bands.bottom[bands.count++] = std::min(screenSize.y, top + kUnderEdge);
    }
    if (foot < screenSize.y) {
        bands.top[bands.count] = std::max(0.0f, foot - kUnderEdge);
        bands.bottom[bands.count++] = screenSize.y;
    }
    return bands;
}

} // namespace

void SceneryOcclusion::Clip(engine::DrawList& list, engine::Vector2 screenSize, float top, float bottom) {
    // Rounded outwards so that a partly open row is still drawn: a band from 897.6 to 1000 starts
    // at row 897.
    const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(bottom));
    list.SetClip({0, y0, static_cast<int>(std::ceil(screenSize.x)), y1 - y0});
}

void SceneryOcclusion::Unclip(engine::DrawList& list) { list.ResetClip(); }

SceneryBands SceneryOcclusion::Visible(engine::Vector2 screenSize) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return WholeScreen(screenSize);
    // Every layer asks in the same frame; the answer holds for the frame.
    static uint64_t run = 0;
    static long frame = -1;
    static engine::Vector2 size;
    static SceneryBands cached;
    // The run's serial is part of the key because frame counts alone could match between two runs.
    if (run != rt->serial() || frame != rt->time().frameCount || !(size == screenSize)) {
        cached = Compute(*rt, screenSize);
        run = rt->serial();
        frame = rt->time().frameCount;
        size = screenSize;
    }
    return cached;
}

} // namespace topout
