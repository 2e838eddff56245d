#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

#include <vector>

namespace topout {

// Where the climber is: the hands' cell, the feet's cell, the allowed stances (feet minus hands)
// and the hands' cell of the latest save.
class PositionData : public engine::DataAsset {
public:
    engine::Vector3 primaryPosition;
    engine::Vector3 secondaryPosition;
    std::vector<engine::Vector2> validSecondaryRelatives;
    engine::Vector3 latestSavePosition;

    // The primary position is the hands' cell, the secondary one the feet's.
    engine::Vector3& hands() { return primaryPosition; }
    const engine::Vector3& hands() const { return primaryPosition; }
    engine::Vector3& feet() { return secondaryPosition; }
    const engine::Vector3& feet() const { return secondaryPosition; }

    // 0 hands, 1 feet; anything else reads as the origin and writes nothing.
    engine::Vector3 GetPosition(int index) const;
    void SetPosition(int index, engine::Vector3 newPos);
    // With inversion 1 around the hands: where the feet may be. With -1 around the feet: where
    // the hands may be.
    std::vector<engine::Vector2> GetSecondaryRelatives(engine::Vector2 primaryPos, int inversion) const;
    engine::Vector3 GetRelativeFeetPos() const { return secondaryPosition - primaryPosition; }
};

} // namespace topout
