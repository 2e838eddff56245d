#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

namespace topout {

class BodyPartHolder;
class GameEvent;
class GridData;
class MoveData;
class PositionData;
struct Point;

// The legacy volume movement: the hands move alone and the feet are placed on the best boulder
// hold under them, or hidden.
class MoveTransitionController : public engine::DataAsset {
public:
    PositionData* positionData = nullptr;
    MoveData* moveData = nullptr;
    GridData* gridData = nullptr;
    BodyPartHolder* body = nullptr;
    GameEvent* moveTransitionEvent = nullptr;

    bool UpdatePositions(BodyPartHolder* bodyParts);
    void SwitchVolumeToBoulder();
    void SwitchBoulderToVolume();
    // Places the feet for the hands' target; a move without a place for the feet is cancelled.
    bool MoveSecondary(engine::Vector3 primaryPosition);
    // The last stance cell around the point that holds a climbable boulder hold.
    const Point* FindSecondaryPoint(const Point* primaryPoint) const;
    // Shows or hides the feet. Until the climber has renderers, the feet object's active flag
    // stands for its renderer.
    void ActivateSecondaryPart(bool activate);
};

} // namespace topout
