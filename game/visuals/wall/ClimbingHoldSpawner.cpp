/*
 * Turns the points of the route grid into hold objects, row by row as the view moves.
 * OnSpawnVisuals must run first: it clears the previous holds, sizes allHolds and the row flags
 * from the grid, and reads the route's colour. From then on LateUpdate calls SpawnHoldVisuals,
 * which compares the rows in view with the flags and spawns or drops only where they differ.
 * allHolds is the record by which DropRow finds the objects again.
 */
#include "game/visuals/wall/ClimbingHoldSpawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/ClimbingData.h"
#include "game/feedback/LockSwitcher.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/wall/HoldObjectData.h"
#include "game/visuals/wall/WallRows.h"

namespace topout {

namespace {
// The grid of spawned holds: the dimensions truncated; empty for a size no route can have
// (the grid build refuses those too).
Grid2D<engine::Ref<engine::GameObject>> HoldGrid(engine::Vector2 dimensions) {
    const float limit = static_cast<float>(RouteToGridCreator::kMaxCells);
    // Written as a negated test so that a NaN size is refused too. Checking the limit before the
    // casts keeps them within the range of int.
    if (!(dimensions.x >= 1 && dimensions.y >= 1 && dimensions.x <= limit && dimensions.y <= limit))
        return {};
    const int width = static_cast<int>(dimensions.x), height = static_cast<int>(dimensions.y);
    // Each side can be within the limit while the product is not, so the product is worked out in
    // long long to avoid overflowing int.
    if (static_cast<long long>(width) * height > RouteToGridCreator::kMaxCells) return {};
    return {width, height};
}
} // namespace

void ClimbingHoldSpawner::OnSpawnVisuals() {
    if (!gridData) {
        engine::Log::Error("ClimbingHoldSpawner needs the grid data");
        return;
    }
    // The old holds go before allHolds is replaced, because its references are what DropRow
    // destroys them by.
    if (spawned)
        for (int y = 0; y < allHolds.height(); ++y)
            DropRow(y);
    allHolds = HoldGrid(gridData->gridDimensions);
    // The flags all start false, so the call below spawns every row in view. An empty grid has no
    // flags, and nothing is spawned.
    rowSpawned.assign(static_cast<size_t>(allHolds.height()), false);
    holdColor = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->holdColor : 0;
    spawned = true;
    SpawnHoldVisuals();
}

void ClimbingHoldSpawner::LateUpdate() {
    if (spawned) SpawnHoldVisuals();
}

void ClimbingHoldSpawner::SpawnHoldVisuals() {
    if (!gridData || !holdObjects) return;
    const RowSpan seen = SeenRows(kRowMargin);
    for (int y = 0; y < static_cast<int>(rowSpawned.size()); ++y) {
        const bool wanted = seen.Holds(y);
        // Rows already in the wanted state are skipped. If the view moves from rows 0 to 10 to
        // rows 2 to 12, rows 0 and 1 are dropped, 11 and 12 spawned, and 2 to 10 left alone.
        if (wanted == rowSpawned[static_cast<size_t>(y)]) continue;
        if (wanted)
            SpawnRow(y);
        else
            DropRow(y);
        // The flag records that the row was handled, not that holds came of it, so a row without
        // points is not searched again each frame.
        rowSpawned[static_cast<size_t>(y)] = wanted;
    }
}

void ClimbingHoldSpawner::SpawnRow(int y) {
    engine::Runtime& rt = engine::Runtime::Current();
    const PointGrid& points = gridData->climbablePoints;
    for (int x = 0; x < points.width(); ++x) {
        const auto* cell = points.At(x, y);
        // The first test covers a place the grid does not have, the second a cell with no point.
        if (!cell || !*cell) continue;
        const Point* point = &**cell;
        const HoldObjectData::Template* make = holdObjects->ReturnObjectByIndex(point->pointTypeID);
        engine::GameObject* hold = make ? (*make)(rt) : nullptr;
        // A point type without a template, or a template that makes nothing, leaves the cell empty
        // and the rest of the row goes on.
        if (!hold) continue;
        const engine::Vector3 position{point->position.x, point->position.y, 0};
        hold->SetParent(&gameObject());
        hold->transform().SetPosition(position);
        hold->transform().localEulerAngles = engine::Vector3::Zero();
        if (auto* locks = hold->GetComponent<LockSwitcher>()) locks->SetLock(gridData->GetLockAt(position));
        if (auto* paint = hold->GetComponent<HoldColorAccesser>()) paint->SetColor(holdColor);
        if (auto* graphic = hold->GetComponent<HoldGraphic>()) graphic->pattern = holdColor;
        // The slot comes from the point's position, not from x and y of the loop. A point at (3,
        // 12) is recorded in column 3 of row 12, where DropRow(12) finds it, so a point's position
        // has to match its grid cell.
        if (auto* slot = allHolds.At(static_cast<int>(position.x), static_cast<int>(position.y))) *slot = hold->ref();
    }
}

// Uses only allHolds, never the point grid, so the previous route's holds can be removed even
// after the grid data describes the next one.
void ClimbingHoldSpawner::DropRow(int y) {
    engine::Runtime& rt = engine::Runtime::Current();
    for (int x = 0; x < allHolds.width(); ++x)
        if (auto* slot = allHolds.At(x, y)) {
            // A hold destroyed elsewhere no longer resolves and is skipped; its slot is cleared
            // all the same.
            if (engine::GameObject* hold = slot->Get()) rt.Destroy(*hold);
            *slot = {};
        }
}

} // namespace topout
