#pragma once

#include "engine/scene/DataAsset.h"
#include "game/content/DailyDate.h"

#include <string>

namespace topout {

// What the command line asks of this run before the start scene loads.
class LaunchData : public engine::DataAsset {
public:
    // A route to climb straight away ("--route"), whatever its area's lock; empty for the menus.
    std::string routeID;
    // "--no-tutorial": the tutorial routes climb freely, without their lessons.
    bool noTutorial = false;
    // "--daily": climb that day's route straight away.
    bool daily = false;
    DailyDate dailyDate;
    // A day that stands in for the clock's for the whole run (tests); none by default, and the
    // title reads the player's local date whenever it shows.
    DailyDate today;
};

} // namespace topout
