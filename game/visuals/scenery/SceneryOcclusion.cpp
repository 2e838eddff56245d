#include "game/visuals/scenery/SceneryOcclusion.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/wall/WallGraphic.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {

// The wall's soft edge lies half outside it: the backdrop reaches under it.
constexpr float kUnderEdge = 2;

void Add(SceneryBands& bands, float top, float bottom, float left, float right) {
    if (!(bottom > top) || !(right > left) || bands.count == SceneryBands::kMax) return;
    const int i = bands.count++;
    bands.top[i] = top;
    bands.bottom[i] = bottom;
    bands.left[i] = left;
    bands.right[i] = right;
}

SceneryBands WholeScreen(engine::Vector2 screenSize) {
    SceneryBands bands;
    Add(bands, 0, screenSize.y, 0, screenSize.x);
    return bands;
}

SceneryBands Compute(engine::Runtime& rt, engine::Vector2 screenSize) {
    const engine::Camera* camera = engine::Camera::main();
    const WallGraphic* wall = rt.FindObjectOfType<WallGraphic>();
    if (!camera || !wall) return WholeScreen(screenSize);
    const WallGraphic::Extent e = wall->Bounds();
    if (!camera->orthographic &&
        (camera->Depth({e.left, e.top, 0}) <= 0 || camera->Depth({e.right, e.bottom, 0}) <= 0))
        return WholeScreen(screenSize);
    const engine::Vector2 topLeft = camera->WorldToDrawPoint({e.left, e.top, 0}, screenSize);
    const engine::Vector2 topRight = camera->WorldToDrawPoint({e.right, e.top, 0}, screenSize);
    const engine::Vector2 footLeft = camera->WorldToDrawPoint({e.left, e.bottom, 0}, screenSize);
    const engine::Vector2 footRight = camera->WorldToDrawPoint({e.right, e.bottom, 0}, screenSize);
    // A wall seen square on is a rectangle on the screen; anything else leaves the screen open.
    const bool level = std::fabs(topLeft.y - topRight.y) < 0.5f && std::fabs(footLeft.y - footRight.y) < 0.5f;
    const bool upright = std::fabs(topLeft.x - footLeft.x) < 0.5f && std::fabs(topRight.x - footRight.x) < 0.5f;
    const float top = topLeft.y, foot = footLeft.y, left = topLeft.x, right = topRight.x;
    if (!level || !upright || !(foot > top) || !(right > left)) return WholeScreen(screenSize);
    // A wall out of view hides nothing.
    if (foot <= 0 || top >= screenSize.y || right <= 0 || left >= screenSize.x) return WholeScreen(screenSize);
    // The open parts reach just under the wall's soft edge. Rows above and below run the whole
    // width; the strips beside the wall fill the rows between.
    const float w = screenSize.x, h = screenSize.y;
    const float rowsTop = std::max(0.0f, top), rowsFoot = std::min(h, foot);
    SceneryBands bands;
    if (top > 0) Add(bands, 0, std::min(h, top + kUnderEdge), 0, w);
    if (foot < h) Add(bands, std::max(0.0f, foot - kUnderEdge), h, 0, w);
    if (left > 0) Add(bands, rowsTop, rowsFoot, 0, std::min(w, left + kUnderEdge));
    if (right < w) Add(bands, rowsTop, rowsFoot, std::max(0.0f, right - kUnderEdge), w);
    return bands;
}

} // namespace

void SceneryOcclusion::Clip(engine::DrawList& list, const SceneryBands& bands, int region) {
    const int y0 = static_cast<int>(std::floor(bands.top[region]));
    const int y1 = static_cast<int>(std::ceil(bands.bottom[region]));
    const int x0 = static_cast<int>(std::floor(bands.left[region]));
    const int x1 = static_cast<int>(std::ceil(bands.right[region]));
    list.SetClip({x0, y0, x1 - x0, y1 - y0});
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
    if (run != rt->serial() || frame != rt->time().frameCount || !(size == screenSize)) {
        cached = Compute(*rt, screenSize);
        run = rt->serial();
        frame = rt->time().frameCount;
        size = screenSize;
    }
    return cached;
}

} // namespace topout
