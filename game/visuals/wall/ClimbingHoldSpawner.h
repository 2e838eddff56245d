#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/climbing/grid/Grid2D.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;
class GridData;
class HoldObjectData;

// Dresses the wall once a route's grid is built: one hold object per point, at its cell, with
// its lock markers and in the route's hold colour (and pattern, for high contrast). The spawned holds are its children. Only
// the rows near the camera's view have their holds; rows are added and dropped as the view
// moves, so a tall route costs no more objects than a short one.
class ClimbingHoldSpawner : public engine::Component {
public:
    HoldObjectData* holdObjects = nullptr;
    GridData* gridData = nullptr;
    // [x, y]; empty where nothing was spawned.
    Grid2D<engine::Ref<engine::GameObject>> allHolds;
    ClimbingData* climbingData = nullptr;

    // Rows beyond the edges of the view that have their holds too.
    static constexpr int kRowMargin = 4;

    // The route controller's spawn-visuals channel: the previous route's holds go first.
    void OnSpawnVisuals();
    // Spawns the holds of the rows near the view that have none yet, drops those of the rows
    // that have left it.
    void SpawnHoldVisuals();

    // After the cameras, so the rows follow where the view stands this frame.
    int UpdateOrder() const override { return engine::update_order::kCamera + 1; }

protected:
    void LateUpdate() override;

private:
    void SpawnRow(int y);
    void DropRow(int y);

    bool spawned = false;
    int holdColor = 0;
    std::vector<bool> rowSpawned;  // by row of allHolds
};

} // namespace topout
