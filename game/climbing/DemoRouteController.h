#pragma once

#include "game/climbing/RouteControllerBase.h"

namespace topout {

// The route controller of the showcase builds: nothing is recorded, a top-out shows no success
// page and a fall puts the climber straight back on the latest save.
class DemoRouteController : public RouteControllerBase {
public:
    void OnCompleteRoute() override {}
    void OnHoldTimerOver() override;
};

} // namespace topout
