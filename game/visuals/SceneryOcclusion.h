#pragma once

#include "engine/core/Vector.h"

namespace engine {
class DrawList;
}

namespace topout {

// The rows of the screen the climbing wall leaves to the backdrop this frame. The wall is
// opaque plywood far wider than the view, so during a climb the scenery shows only above its
// top edge and below its foot; drawing the rest would be painted over at once. With no wall, or
// a wall that does not span the screen's width, the whole screen is open.
struct SceneryBands {
    int count = 0;
    // Screen rows, top-left origin: band i runs from top[i] to bottom[i].
    float top[2] = {}, bottom[2] = {};
};

class SceneryOcclusion {
public:
    // Looked up once a frame and kept for the rest of it.
    static SceneryBands Visible(engine::Vector2 screenSize);
    // Runs `paint` once for each open band that meets the rows from `spanTop` to `spanBottom`,
    // with drawing cut to the band (not cut at all when the whole screen is open).
    template <class Paint>
    static void ForEachBand(engine::DrawList& list, engine::Vector2 screenSize, float spanTop,
                            float spanBottom, Paint paint);

private:
    static void Clip(engine::DrawList& list, engine::Vector2 screenSize, float top, float bottom);
    static void Unclip(engine::DrawList& list);
};

template <class Paint>
void SceneryOcclusion::ForEachBand(engine::DrawList& list, engine::Vector2 screenSize, float spanTop,
                                   float spanBottom, Paint paint) {
    const SceneryBands bands = Visible(screenSize);
    for (int i = 0; i < bands.count; ++i) {
        if (spanBottom < bands.top[i] || spanTop > bands.bottom[i]) continue;
        const bool whole = bands.top[i] <= 0 && bands.bottom[i] >= screenSize.y;
        if (!whole) Clip(list, screenSize, bands.top[i], bands.bottom[i]);
        paint();
        if (!whole) Unclip(list);
    }
}

} // namespace topout
