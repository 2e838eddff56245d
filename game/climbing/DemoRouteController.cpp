/*
 * Answers a run-out hold timer by raising the restart event.
 */
#include "game/climbing/DemoRouteController.h"

namespace topout {

void DemoRouteController::OnHoldTimerOver() { Raise(restartRouteEvent); }

} // namespace topout
