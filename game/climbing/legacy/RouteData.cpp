/*
 * Looks up save points by exact cell and keeps the fastest time of a route.
 */
#include "game/climbing/legacy/RouteData.h"

namespace topout {

int RouteData::GetSavePointIndex(engine::Vector2 savePoint) const {
    for (std::size_t i = 0; i < savePointsInOrder.size(); ++i)
        if (savePointsInOrder[i] == savePoint) return static_cast<int>(i);
    return kNoSavePoint;
}

bool RouteData::CheckSpeedRecord(float newTime) {
    // Ties and NaN are refused; after 42.5, another 42.5 is no record.
    if (!(newTime < fastestPlaythrough)) return false;
    fastestPlaythrough = newTime;
    return true;
}

} // namespace topout
