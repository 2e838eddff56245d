#pragma once

#include <climits>
#include <cmath>

namespace topout {

// The wall rows the main camera shows, widened by `margin` rows on each side, first to last.
// Without a camera, or with a view that does not meet the wall, every row counts as seen.
struct RowSpan {
    int first = INT_MIN;
    int last = INT_MAX;
    // How tall a row stands on screen, in pixels (without a camera, as tall as can be).
    float pixelsPerRow = INFINITY;
    bool Holds(int row) const { return row >= first && row <= last; }
};

RowSpan SeenRows(int margin);

} // namespace topout
