#pragma once

#include "engine/scene/DataAsset.h"

#include <functional>
#include <string>

namespace topout {

// What the route editor was started with: the project it saves into and the route it opens
// (empty: a new one).
class EditorLaunch : public engine::DataAsset {
public:
    std::string projectDir;
    std::string routeID;
    // Climbs a saved route in the game and returns when that climb is over; false when the
    // game could not be started. Empty: no play-testing in this run.
    std::function<bool(const std::string& routeID)> playTest;
};

} // namespace topout
