#pragma once

#include "engine/core/Vector.h"

namespace engine {
class DrawList;
}

namespace topout {

// The parts of the screen the climbing wall leaves to the backdrop this frame: the wall is
// opaque plywood, so the scenery shows only above its top edge, below its foot and beside its
// sides; drawing the rest would be painted over at once. With no wall, or a wall that is not
// seen square on, the whole screen is open.
struct SceneryBands {
    static constexpr int kMax = 4;
    int count = 0;
    // Screen pixels, top-left origin: region i runs from top[i] to bottom[i] and from left[i]
    // to right[i].
    float top[kMax] = {}, bottom[kMax] = {}, left[kMax] = {}, right[kMax] = {};
};

class SceneryOcclusion {
public:
    // Looked up once a frame and kept for the rest of it.
    static SceneryBands Visible(engine::Vector2 screenSize);
    // Runs `paint` once for each open region that meets the rows from `spanTop` to `spanBottom`,
    // with drawing cut to the region (not cut at all when the whole screen is open).
    template <class Paint>
    static void ForEachBand(engine::DrawList& list, engine::Vector2 screenSize, float spanTop,
                            float spanBottom, Paint paint);

private:
    static void Clip(engine::DrawList& list, const SceneryBands& bands, int region);
    static void Unclip(engine::DrawList& list);
};

template <class Paint>
void SceneryOcclusion::ForEachBand(engine::DrawList& list, engine::Vector2 screenSize, float spanTop,
                                   float spanBottom, Paint paint) {
    const SceneryBands bands = Visible(screenSize);
    for (int i = 0; i < bands.count; ++i) {
        if (spanBottom < bands.top[i] || spanTop > bands.bottom[i]) continue;
        const bool whole = bands.top[i] <= 0 && bands.bottom[i] >= screenSize.y && bands.left[i] <= 0 &&
                           bands.right[i] >= screenSize.x;
        if (!whole) Clip(list, bands, i);
        paint();
        if (!whole) Unclip(list);
    }
}

} // namespace topout
