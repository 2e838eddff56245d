#pragma once

#include "engine/scene/DataAsset.h"

#include <map>
#include <string>

namespace topout {

// What the hints remember for the whole run: the failed attempts (falls) on each route, by route
// identifier. A route on which the player has fallen this often gets a hint after every fall.
class HintData : public engine::DataAsset {
public:
    static constexpr int kFailuresBeforeHint = 3;

    std::map<std::string, int> failures;

    // Counts one more fall on `routeID`; true when the player has now fallen often enough there
    // to be shown the way on.
    bool CountFailure(const std::string& routeID) { return ++failures[routeID] >= kFailuresBeforeHint; }
};

} // namespace topout
