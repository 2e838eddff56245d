/*
 * Turns a route's flat hold and lock lists into two grids addressed by [x, y]. LoadRoute copies
 * the size and the holds, decodes the lock strings, then has GenerateHolds rebuild both grids from
 * those members. The grids do not follow later changes to the lists or the size until
 * GenerateHolds runs again.
 */
#include "game/editor/CustomGrid.h"

#include "game/climbing/grid/RouteToGridCreator.h"
#include "game/content/ContentRecords.h"

#include <cmath>

namespace topout {

void CustomGrid::LoadRoute(const RouteContent& routeContent) {
    dimensions = routeContent.routeData.dimensions;
    holdListFlat = routeContent.holdsData.holdArrayFlat;
    lockListFlat = ConvertLocks(routeContent.holdsData.lockArrayFlat);
    GenerateHolds();
}

std::vector<engine::Vector4> CustomGrid::ConvertLocks(const std::vector<std::string>& stringLocks) {
    std::vector<engine::Vector4> locks;
    locks.reserve(stringLocks.size());
    for (const std::string& lock : stringLocks) locks.push_back(DecodeLockString(lock));
    return locks;
}

void CustomGrid::GenerateHolds() {
    // Fractions are cut and a side below 1 or not finite counts as 0: 7.9 gives 7, 0.5 gives an
    // empty grid.
    const auto side = [](float v) { return std::isfinite(v) && v >= 1 ? static_cast<int>(std::trunc(v)) : 0; };
    int width = side(dimensions.x), height = side(dimensions.y);
    // A size no route file can fill would only exhaust memory.
    if (static_cast<long long>(width) * height > RouteToGridCreator::kMaxCells) width = height = 0;
    holdPositions = Grid2D<int>(width, height);
    lockPositions = Grid2D<engine::Vector4>(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // The lists run row by row from y = 0: in a grid 10 wide, cell (3, 2) reads entry 23.
            const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            *holdPositions.At(x, y) = index < holdListFlat.size() ? holdListFlat[index] : 0;
            *lockPositions.At(x, y) = index < lockListFlat.size() ? lockListFlat[index] : engine::Vector4{};
        }
}

} // namespace topout
