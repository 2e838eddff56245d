#pragma once

#include <string>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class BoltSpawner;
class ClimbingHoldSpawner;
class ColorHolder;
class HoldOverlayManager;
class HoldSelectionUI;
class LandingZoneGraphic;
class LockSelectionUI;
class WallGraphic;
} // namespace topout

namespace scenes {

// The dressed wall of an area scene and the hold feedback on it.
struct WallDressing {
    topout::WallGraphic* wall = nullptr;
    topout::LandingZoneGraphic* landingZone = nullptr;
    topout::BoltSpawner* bolts = nullptr;
    topout::ClimbingHoldSpawner* holds = nullptr;
    topout::HoldSelectionUI* holdUI = nullptr;
    topout::HoldOverlayManager* overlays = nullptr;
    topout::LockSelectionUI* lockUI = nullptr;
};

// After a route starts or the climber is put back, the holds appear first; then the climber's
// highlights, this many seconds later.
inline constexpr float kHighlightDelay = 0.5f;

// Builds, below `parent`: the wall, the landing mat (tag "LandingZone"), the bolt and hold
// spawners and the hold feedback, which the area scene then wires to the climbing channels.
// Fills the "ColorHolder" and "HoldObjectData" assets with the authored colours and hold objects
// the first time.
WallDressing BuildWallDressing(engine::Runtime& rt, engine::GameObject& parent);

// The authored colours: wall, character schemes, and the six route hold colours.
void FillColorHolder(topout::ColorHolder& colors);

// The authored hold object of a hold code: its drawing, its colouring and its four lock markers
// (hidden until the spawner shows the locked ones). Nothing for bare wall and unknown codes.
engine::GameObject* MakeHoldObject(engine::Runtime& rt, int holdCode, topout::ColorHolder* colors);

} // namespace scenes
