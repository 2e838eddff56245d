#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace topout {

// A slow cinematic move: the orthographic view widens up to a limit while the camera drifts.
class CameraZoomCinematic : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kCamera; }
    float zoomSpeed = 0.05f;
    float maxZoom = 8;
    float xSpeed = 0.05f;
    float ySpeed = 0.02f;
    engine::Camera* cam = nullptr;

protected:
    void Start() override;
    void Update() override;
};

} // namespace topout
