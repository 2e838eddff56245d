#pragma once

#include "engine/core/Vector.h"

namespace topout {

class Hold;

// Links a hold of one template grid with a hold of another.
class GridConnector {
public:
    int firstGridIndex = 0;
    int secondGridIndex = 0;
    engine::Vector2 firstGridPos;
    engine::Vector2 secondGridPos;
    Hold* firstHold = nullptr;
    Hold* secondHold = nullptr;

    // The hold at the other end: the second one for the very first hold, else the first.
    Hold* GetOtherHold(const Hold* currentHold) const {
        return currentHold == firstHold ? secondHold : firstHold;
    }
    int GetOtherGridIndex(int currentGridIndex) const {
        return currentGridIndex == firstGridIndex ? secondGridIndex : firstGridIndex;
    }
    engine::Vector2 GetOtherPosition(engine::Vector2 currentPosition) const {
        return currentPosition == firstGridPos ? secondGridPos : firstGridPos;
    }
};

} // namespace topout
