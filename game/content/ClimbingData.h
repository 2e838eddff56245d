#pragma once

#include "engine/scene/DataAsset.h"
#include "game/content/ContentRecords.h"

#include <memory>
#include <string>

namespace topout {

// Carries the chosen route from the menus into an area scene: the route being played (its hold
// grid attached), the route chosen for the next climb ("" for none), whether this climb is a
// practice run and whether it was helped by a hint or by slower hold timers.
class ClimbingData : public engine::DataAsset {
public:
    std::shared_ptr<RouteRuntime> routeRuntime;
    std::string nextRouteName;
    bool practiceRun = false;
    // A hint was shown since the route was loaded: a top then is no flash.
    bool hintShown = false;
    // A timed hold of this climb lasted longer by the player's slower timers: a top is assisted.
    bool assistedRun = false;
};

} // namespace topout
