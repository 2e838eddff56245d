#pragma once

#include "engine/scene/DataAsset.h"

#include <string>

namespace topout {

// What the command line asks of this run before the start scene loads.
class LaunchData : public engine::DataAsset {
public:
    // A route to climb straight away ("--route"), whatever its area's lock; empty for the menus.
    std::string routeID;
    // "--no-tutorial": the tutorial routes climb freely, without their lessons.
    bool noTutorial = false;
};

} // namespace topout
