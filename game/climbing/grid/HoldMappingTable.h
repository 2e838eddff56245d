#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"
#include "game/climbing/grid/Point.h"

#include <string>
#include <vector>

namespace topout {

// One row of the hold mapping table: what the hold code `holdID` stands for.
struct ColorToPoint {
    // The colour of this hold in authoring images.
    engine::Color color;
    PointType type = PointType::boulderPoint;
    float difficulty = 1;
    bool isClimbable = false;
    int holdID = 0;
    int scenicDirection = 0;
    // Authoring only.
    int lockType = 0;
};

// Authoring only: the colour that stands for a lock in authoring images.
struct ColorToLock {
    engine::Color color;
    int lockID = 0;
};

// The hold mapping table, read from the authored "holdMapping" resource.
class HoldMappingTable : public engine::DataAsset {
public:
    std::vector<ColorToPoint> colorMappings;
    std::vector<ColorToLock> colorMappingsLock;
};

// Reads the rows of the "holdMapping" resource:
//   [{"color":{"r":1,"g":0,"b":0,"a":1},"type":0,"difficulty":0.3,"isClimbable":true,
//     "holdID":1,"scenicDirection":0,"lockType":0}, ...]
// Every row needs "holdID"; other members that are absent keep the row defaults. On failure
// `rows` is left as it was and `error` names the row index and the member.
bool ParseHoldMapping(const std::string& jsonText, std::vector<ColorToPoint>& rows, std::string& error);

} // namespace topout
