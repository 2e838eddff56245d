/*
 * Cuts the screen around a cover into at most four rectangles; ForEach then paints once for each
 * one that meets the caller's rows, clipped unless the whole screen is open.
 */
#include "engine/render/ScreenRegions.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
void Add(ScreenRegions& open, float top, float bottom, float left, float right) {
    // Negated comparisons also reject NaN edges, which a plain "bottom <= top" would let through.
    if (!(bottom > top) || !(right > left) || open.count == ScreenRegions::kMax) return;
    open.regions[open.count++] = {top, bottom, left, right};
}
} // namespace

ScreenRegions ScreenRegions::WholeScreen(Vector2 screenSize) {
    ScreenRegions open;
    Add(open, 0, screenSize.y, 0, screenSize.x);
    return open;
}

ScreenRegions ScreenRegions::Around(Vector2 screenSize, float left, float top, float right, float bottom) {
    const float underEdge = kUnderEdge;
    const float w = screenSize.x, h = screenSize.y;
    // A cover out of view (or inside out) hides nothing.
    if (!(bottom > top) || !(right > left) || bottom <= 0 || top >= h || right <= 0 || left >= w)
        return WholeScreen(screenSize);
    const float rowsTop = std::max(0.0f, top), rowsFoot = std::min(h, bottom);
    ScreenRegions open;
    // Makes ForEach clip; a cover that fills the screen adds no region, so nothing behind it is
    // painted.
    open.whole = false;
    // With h = 600 and a cover from 100 to 500, the bands are 0 to 102 and 498 to 600.
    if (top > 0) Add(open, 0, std::min(h, top + underEdge), 0, w);
    if (bottom < h) Add(open, std::max(0.0f, bottom - underEdge), h, 0, w);
    if (left > 0) Add(open, rowsTop, rowsFoot, 0, std::min(w, left + underEdge));
    if (right < w) Add(open, rowsTop, rowsFoot, std::max(0.0f, right - underEdge), w);
    return open;
}

void ScreenRegions::Clip(DrawList& list, int region) const {
    const Region& r = regions[region];
    // Rounds outward to keep partly open pixels: 10.3 to 20.2 starts at 10 with height 11.
    const int y0 = static_cast<int>(std::floor(r.top)), y1 = static_cast<int>(std::ceil(r.bottom));
    const int x0 = static_cast<int>(std::floor(r.left)), x1 = static_cast<int>(std::ceil(r.right));
    list.SetClip({x0, y0, x1 - x0, y1 - y0});
}

void ScreenRegions::Unclip(DrawList& list) { list.ResetClip(); }

} // namespace engine
