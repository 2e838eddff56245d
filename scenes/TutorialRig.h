#pragma once

#include <vector>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class HoldOverlayManager;
class TutorialJumpManager;
class TutorialLockManager;
class TutorialPathManager;
class TutorialTimerManager;
} // namespace topout

namespace scenes {

// The lessons of the tutorial routes, one object each ("Tutorial_<routeID>", off until a climb
// of its route starts), read from the authored tutorial resource, and the "TutorialToggler"
// that switches them. `wallOverlays` lends its overlay look to the lessons' own overlays. The
// lessons block input by raising channels::BlockHands, BlockFeet, BlockAll and UnblockAll,
// which the area scene wires to the input sources. Returns each route's lessons (null where a route has none of
// that kind), for the climbing channels to reach.
struct TutorialLessonSet {
    topout::TutorialPathManager* paths = nullptr;
    topout::TutorialJumpManager* jump = nullptr;
    topout::TutorialLockManager* lock = nullptr;
    topout::TutorialTimerManager* timer = nullptr;
};
std::vector<TutorialLessonSet> BuildTutorial(engine::Runtime& rt, topout::HoldOverlayManager& wallOverlays);

} // namespace scenes
