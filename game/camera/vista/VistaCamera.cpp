/*
 * Pans the camera by drag while the vista is on. Start and end cues arrive through the
 * CAMERA_TRANSITION event and set isActive, which gates Update; touch or mouse handling, chosen by
 * device kind, then feeds screen positions to PanCamera. lastPanPosition carries the pointer from
 * one frame to the next, so a press has to record it before a drag can be measured.
 */
#include "game/camera/vista/VistaCamera.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/camera/CameraManager.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

void VistaCamera::Awake() {
    cam = gameObject().GetComponent<engine::Camera>();
    EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &VistaCamera::HandleVistaToggle);
}

void VistaCamera::HandleVistaToggle(const std::string& val) {
    if (val == CameraManager::kVistaStart)
        OnVistaStart();
    else if (val == CameraManager::kVistaEnd)
        OnVistaEnd();
}

void VistaCamera::OnVistaStart() {
    UpdateBounds();
    isActive = true;
}

void VistaCamera::OnVistaEnd() { isActive = false; }

void VistaCamera::UpdateBounds() {
    // Without a route the upper bounds keep their previous values.
    if (!climbingData || !climbingData->routeRuntime) return;
    boundsX.y = climbingData->routeRuntime->dimensions.x;
    boundsY.y = climbingData->routeRuntime->dimensions.y;
}

void VistaCamera::Update() {
    if (!isActive) return;
    if (engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Handheld)
        HandleTouch();
    else
        HandleMouse();
}

void VistaCamera::HandleTouch() {
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.touches().front();
    if (touch.phase == engine::TouchPhase::Began) {
        lastPanPosition = engine::Vector3(touch.position);
        // Later moves count only for this finger, so another one taking the front slot cannot make
        // the camera jump.
        panFingerId = touch.fingerId;
    } else if (touch.phase == engine::TouchPhase::Moved && touch.fingerId == panFingerId) {
        PanCamera(engine::Vector3(touch.position));
    }
}

void VistaCamera::HandleMouse() {
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.GetMouseButtonDown())
        lastPanPosition = engine::Vector3(input.mousePosition());
    else if (input.GetMouseButton())
        PanCamera(engine::Vector3(input.mousePosition()));
}

void VistaCamera::PanCamera(engine::Vector3 screenPosition) {
    const engine::Vector2 screenSize = engine::Runtime::Current().input.screenSize;
    // Dragging left moves the camera right, so the wall follows the finger.
    const engine::Vector3 drag =
        engine::Camera::ScreenToViewportPoint(lastPanPosition - screenPosition, screenSize);
    engine::Vector3 position = transform().position();
    // At panSpeed 20, a drag across a tenth of the view moves the camera 2 units. The std::max
    // keeps the upper limit from falling below the lower one, which std::clamp does not allow.
    position.x = std::clamp(position.x + drag.x * panSpeed, boundsX.x, std::max(boundsX.x, boundsX.y));
    position.y = std::clamp(position.y + drag.y * panSpeed, boundsY.x, std::max(boundsY.x, boundsY.y));
    transform().SetPosition(position);
    // The next call measures from here; otherwise the whole drag would be added again each frame.
    lastPanPosition = screenPosition;
}

} // namespace topout
