#pragma once

#include "engine/core/Vector.h"

#include <memory>

namespace topout {

enum class PointType : int {
    boulderPoint = 0,
    volumePoint = 1,
    savePoint = 2,
    transitionPoint = 3,
    endPoint = 4
};

// One cell of the climbing grid, made from the row of the hold mapping table for its hold code.
struct Point {
    bool isClimbable = false;
    PointType typeOfPoint = PointType::boulderPoint;
    engine::Vector2 position;
    // Below 1 the hold is timed (difficulty x difficultyConstant seconds), 1 or more untimed.
    float difficulty = 1;
    int pointTypeID = 0;
    int scenicDirection = 0;
};

// A point kept beyond the next grid build: the hold timers remember holds by identity, and a
// shared reference keeps a rebuilt grid from handing the same address to a different hold.
using PointRef = std::shared_ptr<const Point>;

} // namespace topout
