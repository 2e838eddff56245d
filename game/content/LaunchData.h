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
    // The player's date, as the clock read it when the run began; the title's daily route is
    // this day's.
    DailyDate today;
};

} // namespace topout
