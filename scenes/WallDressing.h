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

// Builds, below `parent`: the wall, the landing mat (tag "LandingZone"), the bolt and hold
// spawners, the hold feedback, and the listeners that connect them to the climbing channels
// (rt.Asset<GameEvent>("SpawnVisuals"), "BeginAnimation", "FlashHoldRed", "FlashLock",
// "RestartRoute", "TimeOver", "Complete"). Fills the "ColorHolder" and "HoldObjectData" assets
// with the authored colours and hold objects the first time.
WallDressing BuildWallDressing(engine::Runtime& rt, engine::GameObject& parent);

// The authored colours: wall, character schemes, and the six route hold colours.
void FillColorHolder(topout::ColorHolder& colors);

// The authored hold object of a hold code: its drawing, its colouring and its four lock markers
// (hidden until the spawner shows the locked ones). Nothing for bare wall and unknown codes.
engine::GameObject* MakeHoldObject(engine::Runtime& rt, int holdCode, topout::ColorHolder* colors);

} // namespace scenes
