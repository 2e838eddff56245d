#pragma once

#include "engine/scene/DataAsset.h"

#include <string>
#include <vector>

namespace topout {

class RouteData;

// The legacy record of a wall and the routes on it.
class WallData : public engine::DataAsset {
public:
    std::string wallName;
    std::string displayName;
    bool isUnlocked = false;
    std::vector<RouteData*> containedRoutes;
    float completionRate = 0;
};

} // namespace topout
