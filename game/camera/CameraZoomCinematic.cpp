/*
 * Scales zoom and drift by the frame time, so the pace does not depend on the frame rate.
 */
#include "game/camera/CameraZoomCinematic.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace topout {

void CameraZoomCinematic::Start() { cam = gameObject().GetComponent<engine::Camera>(); }

void CameraZoomCinematic::Update() {
    if (!cam) return;
    const float dt = engine::Runtime::Current().time().deltaTime;
    // The limit is tested before the step, so the size can end up to one step above maxZoom.
    if (cam->orthographicSize <= maxZoom) cam->orthographicSize += zoomSpeed * dt;
    cam->transform().SetPosition(transform().position() + engine::Vector3(xSpeed * dt, ySpeed * dt, 0));
}

} // namespace topout
