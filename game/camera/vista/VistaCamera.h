#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Camera;
}

namespace topout {

class ClimbingData;

// The scenic vista: while it is on, the player drags the camera over the wall with a finger (on
// a handheld) or the mouse, and the camera stays within the route. The drag is measured in
// fractions of the view, so the same swipe covers the same share of the wall on any screen.
class VistaCamera : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kCamera; }
    bool isActive = false;
    float panSpeed = 20;
    ClimbingData* climbingData = nullptr;
    // Minimum in x, maximum in y.
    engine::Vector2 boundsX{0, 5};
    engine::Vector2 boundsY{0, 5};
    engine::Camera* cam = nullptr;
    engine::Vector3 lastPanPosition;
    int panFingerId = 0;

    // CAMERA_TRANSITION.
    void HandleVistaToggle(const std::string& val);
    void OnVistaStart();
    void OnVistaEnd();

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateBounds();
    void HandleTouch();
    void HandleMouse();
    void PanCamera(engine::Vector3 screenPosition);
};

} // namespace topout
