#pragma once

#include <string>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class CameraAssetMatcher;
class CameraFader;
class CameraFollower;
class CameraManager;
class IntroCam;
class VistaCamera;
} // namespace topout

namespace scenes {

// What a camera rig is made of, for the scene builders that wire it further.
struct CameraRig {
    topout::CameraManager* manager = nullptr;
    // "Main Camera", tagged "MainCamera".
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    topout::CameraFollower* follower = nullptr;
    topout::CameraFader* fader = nullptr;
    topout::VistaCamera* vista = nullptr;
    // Area scenes only.
    topout::IntroCam* intro = nullptr;
    // The title scene only.
    topout::CameraAssetMatcher* matcher = nullptr;
};

// The cameras of an area scene: the camera cues, the climbing camera (follower, curtain fader,
// vista drag), and the intro shot with the route's name, framed on the route the scene is about
// to play. Build it before the route loader: the cue manager must be started when the loader
// announces the loaded scene.
CameraRig BuildCameraRig(engine::Runtime& rt, const std::string& areaID);

// The title scene's camera: the cues, a curtain for leaving the scene, and the menu pose from
// `BoulderData` (which gets one framing when it has none). `sceneryRoot`, when given, is put at
// the framing's scenery point; `gameplayRoot` is hidden far below while the menus show.
CameraRig BuildTitleCameraRig(engine::Runtime& rt, engine::GameObject* sceneryRoot = nullptr,
                              engine::GameObject* gameplayRoot = nullptr);

// Switches the touch and keyboard controllers on `inputObject` off while the vista view is on.
void AddVistaInputSwitch(engine::Runtime& rt, engine::GameObject& inputObject);

} // namespace scenes
