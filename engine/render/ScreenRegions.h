#pragma once

#include "engine/core/Vector.h"

namespace engine {

class DrawList;

// The parts of the screen an opaque cover (the graphic in front that hides most of the screen)
// leaves open this frame: only there can what lies behind it show. Rows above and below the
// cover run the whole width; the strips beside it fill the rows between. With no cover the whole
// screen is one open region.
struct ScreenRegions {
    static constexpr int kMax = 4;
    struct Region {
        float top = 0, bottom = 0, left = 0, right = 0; // draw pixels, top-left origin
    };
    int count = 0;
    Region regions[kMax];
    // The whole screen open: nothing covers it.
    bool whole = true;

    // A cover's soft edge lies half outside it: the open parts reach this far under its edges.
    static constexpr float kUnderEdge = 2;

    static ScreenRegions WholeScreen(Vector2 screenSize);
    // Around a cover from (left, top) to (right, bottom) in draw pixels.
    static ScreenRegions Around(Vector2 screenSize, float left, float top, float right, float bottom);

    // Runs `paint` once for each open region that meets the rows from `spanTop` to `spanBottom`,
    // with drawing cut to the region (not cut at all when the whole screen is open).
    template <class Paint> void ForEach(DrawList& list, float spanTop, float spanBottom, Paint paint) const {
        for (int i = 0; i < count; ++i) {
            if (spanBottom < regions[i].top || spanTop > regions[i].bottom) continue;
            if (!whole) Clip(list, i);
            paint();
            if (!whole) Unclip(list);
        }
    }

private:
    void Clip(DrawList& list, int region) const;
    static void Unclip(DrawList& list);
};

} // namespace engine
