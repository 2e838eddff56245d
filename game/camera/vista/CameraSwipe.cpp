/*
 * Turns the first touch into a camera position after the frame's updates and holds it inside the
 * bounds. The anchor carries the finger's last position from frame to frame; without a touch the
 * camera is left alone.
 */
#include "game/camera/vista/CameraSwipe.h"

#include "engine/scene/Runtime.h"

#include <algorithm>

namespace topout {

void CameraSwipe::LateUpdate() {
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.touches().front();
    if (touch.phase == engine::TouchPhase::Began) anchor = touch.position;
    engine::Vector3 position = transform().position();
    if (touch.phase == engine::TouchPhase::Moved) {
        position.x -= touch.deltaPosition.x * cameraSpeed;
        position.y -= touch.deltaPosition.y * cameraSpeed;
    }
    const engine::Vector2 offset = (touch.position - anchor) * cameraSpeed;
    // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow; a
    // negative bound pins that axis to 0.
    transform().SetPosition({std::clamp(position.x - offset.x, 0.0f, std::max(0.0f, bounds.x)),
                             std::clamp(position.y - offset.y, 0.0f, std::max(0.0f, bounds.y)),
                             static_cast<float>(zPos)});
    anchor = touch.position;
}

} // namespace topout
