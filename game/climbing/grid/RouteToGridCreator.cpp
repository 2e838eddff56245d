#include "game/climbing/grid/RouteToGridCreator.h"

#include "engine/core/Log.h"
#include "game/climbing/grid/HoldMappingTable.h"
#include "game/content/ContentRecords.h"

#include <cmath>
#include <string>

namespace topout {

namespace {

const char* const kNoLock = "0000";

// A flat index, or -1 when the cell lies outside an array of `size` elements.
long long FlatIndex(int x, int y, int width, std::size_t size) {
    if (x < 0 || y < 0 || width <= 0) return -1;
    const long long index = static_cast<long long>(y) * width + x;
    return index < static_cast<long long>(size) ? index : -1;
}

// Non-finite and negative values read as an empty side; one longer than `longest`, -1.
int Side(float value, int longest) {
    if (!(value >= 1)) return 0;
    if (value >= static_cast<float>(longest + 1)) return -1;
    return static_cast<int>(std::trunc(value));
}

} // namespace

bool RouteToGridCreator::GridSize(const RouteRuntime& route, int& width, int& height) {
    width = Side(route.dimensions.x, kMaxRouteWidth);
    height = Side(route.dimensions.y, kMaxRouteHeight);
    if (width >= 0 && height >= 0) return true;
    width = height = 0;
    return false;
}

PointGrid RouteToGridCreator::LoadPointsFromRoute(const RouteRuntime& route) const {
    int width = 0, height = 0;
    // Said once per build: the locks of the same route are built right after the points.
    if (!GridSize(route, width, height))
        engine::Log::Warning("route " + route.routeID + " is too large to build");
    PointGrid grid(width, height);
    // One pass over the flat array; the cells are the same as LoadPoint gives one by one.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            *grid.At(x, y) = MakePoint(GetHoldType(route.holds.holdArrayFlat, x, y, width), x, y);
    return grid;
}

LockGrid RouteToGridCreator::LoadLocksFromRoute(const RouteRuntime& route) const {
    int width = 0, height = 0;
    GridSize(route, width, height);
    LockGrid grid(width, height);
    const auto& locks = route.holds.lockArrayFlat;
    if (locks.empty()) return grid;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const long long index = FlatIndex(x, y, width, locks.size());
            // Cells the array does not reach keep the zero vector, as "0000" decodes.
            if (index >= 0) *grid.At(x, y) = DecodeLockString(locks[static_cast<std::size_t>(index)]);
        }
    return grid;
}

std::optional<Point> RouteToGridCreator::LoadPoint(const RouteRuntime& route, int x, int y) const {
    int width = 0, height = 0;
    GridSize(route, width, height);
    return MakePoint(GetHoldType(route.holds.holdArrayFlat, x, y, width), x, y);
}

engine::Vector4 RouteToGridCreator::LoadLock(const RouteRuntime& route, int x, int y) const {
    int width = 0, height = 0;
    GridSize(route, width, height);
    return DecodeLockString(GetLockType(route.holds.lockArrayFlat, x, y, width));
}

std::optional<Point> RouteToGridCreator::MakePoint(int code, int x, int y) const {
    if (!holdMapping) return std::nullopt;
    for (const ColorToPoint& row : holdMapping->colorMappings) {
        if (row.holdID != code) continue;
        Point p;
        p.typeOfPoint = row.type;
        p.isClimbable = row.isClimbable;
        p.difficulty = row.difficulty;
        p.pointTypeID = row.holdID;
        p.scenicDirection = row.scenicDirection;
        p.position = {static_cast<float>(x), static_cast<float>(y)};
        return p;
    }
    return std::nullopt;
}

int RouteToGridCreator::GetHoldType(const std::vector<int>& holdArray, int x, int y, int width) {
    const long long index = FlatIndex(x, y, width, holdArray.size());
    return index >= 0 ? holdArray[static_cast<std::size_t>(index)] : 0;
}

std::string RouteToGridCreator::GetLockType(const std::vector<std::string>& lockArray, int x, int y,
                                            int width) {
    const long long index = FlatIndex(x, y, width, lockArray.size());
    return index >= 0 ? lockArray[static_cast<std::size_t>(index)] : kNoLock;
}

} // namespace topout
