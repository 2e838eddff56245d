#pragma once

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

namespace topout {

class GridConnector;

enum class HoldType : int {
    volume = 0,
    boulderHold = 1,
    boulderWall = 2,
    boulderNone = 3,
    boulderBarrier = 4,
    boulderCheckpoint = 5,
    transition = 6,
    slackline = 7,
};

// A hold of a template grid (authoring side; the climbing rules use the grid of points).
class Hold {
public:
    explicit Hold(int gridIndex) : grid(gridIndex) {}

    HoldType holdType = HoldType::boulderHold;
    float holdDifficulty = 0;
    engine::Vector3 worldPosition;
    engine::Vector2 gridPosition;
    engine::GameObject* holdObject = nullptr;
    int grid = 0;
    GridConnector* connector = nullptr;

    void SetWorldPosition(engine::Vector2 position) { worldPosition = {position.x, position.y, 0}; }
    engine::Vector2 GetWorldPosition() const { return worldPosition.XY(); }
    void SetGridPosition(engine::Vector2 position) { gridPosition = position; }
    engine::Vector2 GetGridPosition() const { return gridPosition; }
    void SetHoldObject(engine::GameObject* object);
    // Links the debug view of a spawned hold back to this hold. The debug hold view arrives with
    // the hold dressing; until then there is nothing to link.
    void SetDebugHandler(engine::GameObject* object);
    // A copy of the template for `holdType` from the HoldDB on the "LevelBuilder" object, at
    // `worldPosition` without rotation; nothing when there is no such template.
    engine::GameObject* SpawnHold() const;
};

} // namespace topout
