/*
 * Fills a template grid with spawned hold objects and answers lookups by cell or by hold. Position
 * lookups test bounds against gridDimensions, which the constructor sets from width and height,
 * before they touch the cells.
 */
#include "game/climbing/legacy/Grid.h"

#include <cmath>

namespace topout {

Grid::Grid(int width, int height, int index)
    : gridIndex(index), gridHolds(width, height), gridLocks(width, height),
      gridDimensions(static_cast<float>(width), static_cast<float>(height)) {}

void Grid::InstantiateHolds() {
    // A hold whose spawn fails gets a null holdObject; empty cells are skipped.
    for (int x = 0; x < gridHolds.width(); ++x)
        for (int y = 0; y < gridHolds.height(); ++y)
            if (Hold* hold = gridHolds.At(x, y)->get()) hold->SetHoldObject(hold->SpawnHold());
}

Hold* Grid::GetHoldAtGridPos(engine::Vector2 coordinate) const {
    // Must come before truncation: x = -0.5 would otherwise become column 0, while 2.9 rightly
    // lands in column 2.
    if (!ContainsPosition(coordinate)) return nullptr;
    const auto* cell = gridHolds.At(static_cast<int>(std::trunc(coordinate.x)), static_cast<int>(std::trunc(coordinate.y)));
    return cell ? cell->get() : nullptr;
}

bool Grid::ContainsHold(const Hold* holdLookup) const {
    if (!holdLookup) return false;
    for (int x = 0; x < gridHolds.width(); ++x)
        for (int y = 0; y < gridHolds.height(); ++y)
            if (gridHolds.At(x, y)->get() == holdLookup) return true;
    return false;
}

bool Grid::ContainsPosition(engine::Vector2 position) const {
    return position.x >= 0 && position.y >= 0 && position.x < gridDimensions.x && position.y < gridDimensions.y;
}

} // namespace topout
