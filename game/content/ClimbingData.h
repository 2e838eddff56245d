#pragma once

#include "engine/scene/DataAsset.h"
#include "game/content/ContentRecords.h"

#include <memory>
#include <string>

namespace topout {

// Carries the chosen route from the menus into an area scene: the route being played (its hold
// grid attached), the route chosen for the next climb ("" for none) and whether this climb is a
// practice run.
class ClimbingData : public engine::DataAsset {
public:
    std::shared_ptr<RouteRuntime> routeRuntime;
    std::string nextRouteName;
    bool practiceRun = false;
};

} // namespace topout
