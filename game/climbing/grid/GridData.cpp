/*
 * Answers what stands at a position of the route grid, and rebuilds that grid from a route record.
 * Each position look-up goes through CellOf, which turns a position into a column and row or
 * refuses it, so the readers return nothing or a zero lock instead of indexing outside.
 * CreatePointsFromGymData replaces points, locks, dimensions and origin together, because the
 * look-ups read them as one set.
 */
#include "game/climbing/grid/GridData.h"

#include "engine/core/Log.h"
#include "game/content/ContentRecords.h"

#include <cmath>

namespace topout {

bool GridData::CellOf(engine::Vector3 position, int& x, int& y) const {
    const float cx = std::trunc(position.x);
    const float cy = std::trunc(position.y);
    // Written so that NaN falls outside as well.
    if (!(cx >= 0 && cy >= 0 && cx < gridDimensions.x && cy < gridDimensions.y)) return false;
    // Dimensions may carry a fraction while the built grid is whole: with a width of 10.5 the grid
    // has 10 columns, so column 10 passes the check above and is refused here.
    if (!(cx < static_cast<float>(climbablePoints.width()) &&
          cy < static_cast<float>(climbablePoints.height())))
        return false;
    x = static_cast<int>(cx);
    y = static_cast<int>(cy);
    return true;
}

const Point* GridData::GetPointAt(engine::Vector3 position) const {
    int x = 0, y = 0;
    if (!CellOf(position, x, y)) return nullptr;
    const std::optional<Point>* cell = climbablePoints.At(x, y);
    return cell && cell->has_value() ? &cell->value() : nullptr;
}

PointRef GridData::GetPointRefAt(engine::Vector3 position) const {
    int x = 0, y = 0;
    if (!CellOf(position, x, y)) return nullptr;
    auto cell = climbablePoints.CellRef(x, y);
    if (!cell || !cell->has_value()) return nullptr;
    // Shares ownership of the whole cell block while pointing at the point inside the optional, so
    // the address survives a rebuild.
    return PointRef(cell, &cell->value());
}

engine::Vector4 GridData::GetLockAt(engine::Vector3 position) const {
    int x = 0, y = 0;
    if (!CellOf(position, x, y)) return {};
    const engine::Vector4* lock = lockGrid.At(x, y);
    return lock ? *lock : engine::Vector4{};
}

const Point* GridData::GetCellAt(engine::Vector3 position, engine::Vector4& lock) const {
    int x = 0, y = 0;
    lock = {};
    if (!CellOf(position, x, y)) return nullptr;
    // The lock is filled in before the point is looked at, so a cell without a point still reports
    // its lock.
    if (const engine::Vector4* cellLock = lockGrid.At(x, y)) lock = *cellLock;
    const std::optional<Point>* cell = climbablePoints.At(x, y);
    return cell && cell->has_value() ? &cell->value() : nullptr;
}

bool GridData::PointIsClimbable(engine::Vector3 point) const {
    const Point* p = GetPointAt({point.x - gridOrigin.x, point.y - gridOrigin.y, point.z});
    return p && p->isClimbable;
}

void GridData::CreatePointsFromGymData(const RouteRuntime& routeRuntime) {
    // Without a builder every cell stays empty; the locks need no mapping table.
    static const RouteToGridCreator noMapping;
    const RouteToGridCreator& creator = gridCreator ? *gridCreator : noMapping;
    if (!gridCreator)
        engine::Log::Error("GridData has no grid creator: route " + routeRuntime.routeID + " has no holds");
    climbablePoints = creator.LoadPointsFromRoute(routeRuntime);
    lockGrid = creator.LoadLocksFromRoute(routeRuntime);
    gridDimensions = routeRuntime.dimensions;
    gridOrigin = engine::Vector3::Zero();
}

} // namespace topout
