#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Co;
}

namespace topout {

class MoveData;
class PositionData;

// The climbing camera: eases after the climber each frame, snaps to the hands when a climb
// starts, pans up for a while after the route ends, and holds still while the vista view has
// the camera. Its steps are fractions of the remaining distance per frame, not per second.
class CameraFollower : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kCamera; }
    bool followPlayer = false;
    MoveData* moveData = nullptr;
    // World units: nearer than this to the goal, the camera rests.
    float distThresh = 0.02f;
    float cameraSpeed = 0.06f;
    engine::Vector2 offset;
    float cameraAcceleration = 1;
    float panAcceleration = 0.4f;
    float currentAcceleration = 1;
    PositionData* positions = nullptr;

    static constexpr float kActivateDelay = 0.6f;
    static constexpr float kPanTime = 7;
    static constexpr float kPanHeight = 5;

    // CAMERA_TRANSITION.
    void OnCameraTransition(const std::string& message);
    void ActivateCam();
    void OnTransitionComplete(const std::string& input);
    void CompletePan(const std::string& eventID);
    void FollowPlayer(bool follow);
    void HandleVistaToggle(bool val);
    // One step towards target + offset, keeping the camera's depth.
    void FollowTarget(engine::Vector3 target);
    void Reposition();

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Co OnRouteRestart();
    engine::Co CameraPanUp(engine::Vector3 target);
    bool subscribed = false;
};

} // namespace topout
