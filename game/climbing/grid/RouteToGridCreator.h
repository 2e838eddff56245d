#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"
#include "game/climbing/grid/Grid2D.h"
#include "game/climbing/grid/Point.h"
#include "game/content/RouteFileCheck.h"

#include <optional>
#include <string>
#include <vector>

namespace topout {

class HoldMappingTable;
struct RouteRuntime;

using PointGrid = Grid2D<std::optional<Point>>;
using LockGrid = Grid2D<engine::Vector4>;

// Builds the point and lock grids of a route from its hold record and the hold mapping table.
class RouteToGridCreator : public engine::DataAsset {
public:
    // No route is wider or taller than the largest one the game plays (route files bigger
    // than that are refused when read); a grid beyond it is not built.
    static constexpr long long kMaxCells = static_cast<long long>(kMaxRouteWidth) * kMaxRouteHeight;

    engine::Vector3 origin;
    HoldMappingTable* holdMapping = nullptr;

    // Width and height of a route's grid: its dimensions truncated; negative and non-finite
    // dimensions give an empty grid, and so do ones past kMaxRouteWidth x kMaxRouteHeight (false).
    static bool GridSize(const RouteRuntime& route, int& width, int& height);

    PointGrid LoadPointsFromRoute(const RouteRuntime& route) const;
    LockGrid LoadLocksFromRoute(const RouteRuntime& route) const;
    // The cell's point from the first mapping row for its hold code; nothing without a row.
    std::optional<Point> LoadPoint(const RouteRuntime& route, int x, int y) const;
    engine::Vector4 LoadLock(const RouteRuntime& route, int x, int y) const;

    // Element x + y * width; a cell the array does not reach reads as bare wall (0).
    static int GetHoldType(const std::vector<int>& holdArray, int x, int y, int width);
    // "0000" for a route without lock data and for a cell the array does not reach.
    static std::string GetLockType(const std::vector<std::string>& lockArray, int x, int y, int width);

private:
    std::optional<Point> MakePoint(int code, int x, int y) const;
};

} // namespace topout
