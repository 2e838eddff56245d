#pragma once

#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class HoldOverlayManager;
class TutorialPathManager;
} // namespace topout

namespace scenes {

// The lessons of the tutorial routes, one object each ("Tutorial_<routeID>", off until a climb
// of its route starts), read from the authored tutorial resource, and the "TutorialToggler"
// that switches them. `wallOverlays` lends its overlay look to the lessons' own overlays. The
// lessons' blocking reaches the input sources through the channels "BlockHands", "BlockFeet",
// "BlockAll" and "UnblockAll". Returns the path managers, to be told of each completed move.
std::vector<topout::TutorialPathManager*> BuildTutorial(engine::Runtime& rt, topout::HoldOverlayManager& wallOverlays);

} // namespace scenes
