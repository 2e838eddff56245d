#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"
#include "game/climbing/grid/Point.h"
#include "game/climbing/grid/RouteToGridCreator.h"

namespace topout {

class HoldMappingTable;
struct RouteRuntime;

// The grid of the route being played: a point (or nothing) and a lock vector per cell. Rebuilt
// whole when a route starts; the look-ups never fail outside the grid.
class GridData : public engine::DataAsset {
public:
    PointGrid climbablePoints;
    engine::Vector2 gridDimensions;
    engine::Vector3 gridOrigin;
    RouteToGridCreator* gridCreator = nullptr;
    HoldMappingTable* holdMapping = nullptr;

    // The point of the cell holding `position` (x and y truncated); nothing outside the grid or
    // on a cell without a point. Valid until the next build.
    const Point* GetPointAt(engine::Vector3 position) const;
    // The same point, shared, for holders that keep it past a build.
    PointRef GetPointRefAt(engine::Vector3 position) const;
    // The zero vector outside the grid.
    engine::Vector4 GetLockAt(engine::Vector3 position) const;
    // The point and the lock of one cell in one look-up, as a move's target is judged; the grid is
    // built with its origin at (0, 0, 0), so the cell's point is also the one PointIsClimbable
    // reads.
    const Point* GetCellAt(engine::Vector3 position, engine::Vector4& lock) const;
    // Relative to `gridOrigin`: true only on a climbable point.
    bool PointIsClimbable(engine::Vector3 point) const;

    void CreatePointsFromGymData(const RouteRuntime& routeRuntime);

    const LockGrid& Locks() const { return lockGrid; }

private:
    // The cell of a position, false outside both the dimensions and the built grid.
    bool CellOf(engine::Vector3 position, int& x, int& y) const;

    LockGrid lockGrid;
};

} // namespace topout
