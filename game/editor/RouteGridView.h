#pragma once

#include "engine/core/Vector.h"
#include "engine/ui/UiGraphic.h"
#include "game/climbing/grid/HoldMappingTable.h"

#include <vector>

namespace topout {

class CustomGrid;

// Draws the grid being edited in its rectangle: the holds in their authoring colours with their
// codes, the locked sides as bars, the picked cell, and the solver's climb (the hands' path in
// gold, the feet's in blue). Cells are square; a grid too tall to show whole scrolls to keep
// the picked cell in sight.
class RouteGridView : public engine::UiGraphic {
public:
    CustomGrid* grid = nullptr;
    // The hold mapping table, for the colour of each code.
    std::vector<ColorToPoint> mapping;
    engine::Vector2 selected;
    std::vector<engine::Vector2> handsPath, feetPath;

    // Where the cells lie in a rectangle (screen pixels, top-left origin).
    struct Layout {
        float cell = 0;
        engine::Vector2 origin; // top-left corner of the top shown row's first cell
        int firstRow = 0;       // lowest row shown
        int rows = 0;           // rows shown
        engine::Vector2 CellMin(int x, int y) const;
    };
    Layout LayoutIn(const engine::UiBox& box) const;

    // The cell under `point` (screen pixels, top-left origin) and the side of it the point is
    // near (0 left, 1 up, 2 right, 3 down; -1 its middle). False off the grid.
    bool CellAt(const engine::UiBox& box, engine::Vector2 point, int& x, int& y, int& side) const;

protected:
    void DrawUi(engine::UiPaint& paint) override;
};

} // namespace topout
