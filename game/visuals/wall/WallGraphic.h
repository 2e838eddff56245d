#pragma once

#include "engine/render/Graphic.h"

namespace topout {

class GridData;

// The climbing wall behind the holds: plywood panels of 4 x 4 cells with their seams, a trim
// round its top and sides, and (in the high quality tier) a faint grain. It is sized to the
// route being played: a little wider than its grid, from the row under it to a little above its
// top row, so the area's scenery frames it.
class WallGraphic : public engine::Graphic {
public:
    WallGraphic();

    GridData* gridData = nullptr;
    // Cells of wall left of the first column and right of the last one.
    float columnsBeside = 1.0f;
    int firstRow = -1;
    float rowsAboveTop = 1.5f;
    // The area's light on the plywood, its seams and trim (multiplied); white: none.
    engine::Color light{1, 1, 1, 1};

    // The wall's extent in world units: left, bottom, right, top edges.
    struct Extent {
        float left, bottom, right, top;
        bool Contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    };
    Extent Bounds() const;

    void Draw(engine::DrawContext& context) override;
    // Plywood stays as it is while the camera holds still: its size, light and grain tier are its look.
    bool Still() const override { return true; }
    uint64_t Look() const override;
    // The wall is opaque plywood: seen square on, it hides the backdrop inside its rectangle.
    bool Cover(const engine::CameraView& view, float& left, float& top, float& right,
               float& bottom) const override;
};

} // namespace topout
