#include "game/visuals/wall/ClimbingHoldSpawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/ClimbingData.h"
#include "game/feedback/LockSwitcher.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/wall/HoldObjectData.h"

namespace topout {

namespace {
// The grid of spawned holds: the dimensions truncated; empty for a size no route can have
// (the grid build refuses those too).
Grid2D<engine::Ref<engine::GameObject>> HoldGrid(engine::Vector2 dimensions) {
    const float limit = static_cast<float>(RouteToGridCreator::kMaxCells);
    if (!(dimensions.x >= 1 && dimensions.y >= 1 && dimensions.x <= limit && dimensions.y <= limit))
        return {};
    const int width = static_cast<int>(dimensions.x), height = static_cast<int>(dimensions.y);
    if (static_cast<long long>(width) * height > RouteToGridCreator::kMaxCells) return {};
    return {width, height};
}
} // namespace

void ClimbingHoldSpawner::OnSpawnVisuals() {
    if (!gridData) {
        engine::Log::Error("ClimbingHoldSpawner needs the grid data");
        return;
    }
    engine::Runtime& rt = engine::Runtime::Current();
    if (spawned)
        for (int x = 0; x < allHolds.width(); ++x)
            for (int y = 0; y < allHolds.height(); ++y)
                if (engine::GameObject* hold = allHolds.At(x, y)->Get()) rt.Destroy(*hold);
    allHolds = HoldGrid(gridData->gridDimensions);
    spawned = true;
    SpawnHoldVisuals();
}

void ClimbingHoldSpawner::SpawnHoldVisuals() {
    if (!gridData || !holdObjects) return;
    engine::Runtime& rt = engine::Runtime::Current();
    const int holdColor =
        climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->holdColor : 0;
    const PointGrid& points = gridData->climbablePoints;
    for (int x = 0; x < points.width(); ++x)
        for (int y = 0; y < points.height(); ++y) {
            const auto* cell = points.At(x, y);
            if (!cell || !*cell) continue;
            const Point* point = &**cell;
            const HoldObjectData::Template* make = holdObjects->ReturnObjectByIndex(point->pointTypeID);
            engine::GameObject* hold = make ? (*make)(rt) : nullptr;
            if (!hold) continue;
            const engine::Vector3 position{point->position.x, point->position.y, 0};
            hold->SetParent(&gameObject());
            hold->transform().SetPosition(position);
            hold->transform().localEulerAngles = engine::Vector3::Zero();
            if (auto* locks = hold->GetComponent<LockSwitcher>())
                locks->SetLock(gridData->GetLockAt(position));
            if (auto* paint = hold->GetComponent<HoldColorAccesser>()) paint->SetColor(holdColor);
            if (auto* graphic = hold->GetComponent<HoldGraphic>()) graphic->pattern = holdColor;
            if (auto* slot = allHolds.At(static_cast<int>(position.x), static_cast<int>(position.y)))
                *slot = hold->ref();
        }
}

} // namespace topout
