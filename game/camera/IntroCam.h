#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace topout {

class ClimbingData;

// The shot before a climb: from the moment the scene is made, the camera flies to its climbing
// pose while the intro's fade clears and the route's name appears; when the climb starts the
// fade closes, the name goes, and the intro leaves the picture to the climbing camera.
class IntroCam : public engine::Component {
public:
    engine::Vector3 endPos;
    // Euler angles, degrees.
    engine::Vector3 endRot;
    float time = 2.5f;
    engine::Text* routeName = nullptr;
    ClimbingData* climbing = nullptr;

    static constexpr const char* kRouteLoad = "ROUTE_LOAD";
    static constexpr float kRevealTime = 1;
    static constexpr float kLeaveTime = 0.5f;
    static constexpr float kDeactivateDelay = 0.6f;

    // CAMERA_TRANSITION, and "ROUTE_LOAD" once at creation.
    void TweenCamera(const std::string& message);
    void Deactivate();

protected:
    void Awake() override;
};

} // namespace topout
