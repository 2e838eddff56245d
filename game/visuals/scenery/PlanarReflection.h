#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Camera;
class Co;
class Transform;
} // namespace engine

namespace topout {

// Mirrors the view in a flat surface (a lake) once, shortly after the scene starts: a second
// camera is put where the main camera's mirror image stands below the plane, looking up at the
// mirrored view, and renders once into a texture that the surface shows. The reflection does
// not follow later camera moves; water this still does not need it to.
class PlanarReflection : public engine::Component {
public:
    static constexpr float kStartDelay = 0.3f;

    // When left unset, the main camera at the first start.
    engine::Camera* mainCamera = nullptr;
    engine::Camera* reflectionCamera = nullptr;
    // The mirror: its local x-z plane, its local y the normal.
    engine::Transform* reflectionPlane = nullptr;
    engine::TextureId outputTexture = engine::kWhiteTexture;
    bool copyCameraParamerers = false;
    // Added to the main camera's height before mirroring.
    float verticalOffset = 0;
    bool isReady = false;
    engine::Transform* mainCamTransform = nullptr;
    engine::Transform* reflectionCamTransform = nullptr;
    // Our cameras do not draw by themselves: whoever shows the reflection draws the scene
    // through the reflection camera into the texture.
    std::function<void(const engine::Camera& camera, engine::TextureId target)> render;

    void OnValidate();
    engine::Co StartDelay();
    void RenderReflection();
    int renders() const { return renderCount; }

protected:
    void Start() override;

private:
    int renderCount = 0;
};

// Euler angles (degrees, applied z, then x, then y) that turn +z onto `forward` and +y as close
// to `up` as it goes.
engine::Vector3 LookRotation(engine::Vector3 forward, engine::Vector3 up);

} // namespace topout
