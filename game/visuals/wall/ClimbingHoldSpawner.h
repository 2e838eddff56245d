#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/climbing/grid/Grid2D.h"

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;
class GridData;
class HoldObjectData;

// Dresses the wall once a route's grid is built: one hold object per point, at its cell, with
// its lock markers and in the route's hold colour (and pattern, for high contrast). The spawned
// holds are its children.
class ClimbingHoldSpawner : public engine::Component {
public:
    HoldObjectData* holdObjects = nullptr;
    GridData* gridData = nullptr;
    // [x, y]; empty where nothing was spawned.
    Grid2D<engine::Ref<engine::GameObject>> allHolds;
    ClimbingData* climbingData = nullptr;

    // The route controller's spawn-visuals channel: the previous route's holds go first.
    void OnSpawnVisuals();
    void SpawnHoldVisuals();

private:
    bool spawned = false;
};

} // namespace topout
