#pragma once

#include "engine/core/Vector.h"
#include "game/climbing/grid/Grid2D.h"
#include "game/climbing/legacy/Hold.h"

#include <memory>

namespace topout {

using HoldGrid = Grid2D<std::unique_ptr<Hold>>;

// A template grid of holds (authoring side): each hold knows its type and positions and is
// spawned from the "LevelBuilder" hold table. A grid may be linked to a second one through
// GridConnectors.
class Grid {
public:
    Grid(int width, int height, int gridIndex);

    int gridIndex = 0;
    HoldGrid gridHolds;
    Grid2D<int> gridLocks;
    bool isDualGrid = false;
    engine::Vector2 gridDimensions;

    void SetHolds(HoldGrid holds) { gridHolds = std::move(holds); }
    void SetLocks(Grid2D<int> locks) { gridLocks = std::move(locks); }
    void SetGridType(bool isSimple) { isDualGrid = !isSimple; }
    bool CheckForDualGrid() const { return isDualGrid; }
    // Spawns the object of every hold and links it back to the hold.
    void InstantiateHolds();
    // Nothing outside the grid or on an empty cell.
    Hold* GetHoldAtGridPos(engine::Vector2 coordinate) const;
    // That very hold stands somewhere in the grid.
    bool ContainsHold(const Hold* holdLookup) const;
    // 0 <= x < width and 0 <= y < height.
    bool ContainsPosition(engine::Vector2 position) const;
};

} // namespace topout
