/*
 * Places the reflection camera at the main camera's mirror image in a plane and hands it to the
 * `render` callback. Start resolves the cameras through OnValidate, and StartDelay then waits,
 * disables the reflection camera and renders once; further images need further calls to
 * RenderReflection. The mirroring is done by flipping y in the plane's own frame, after which
 * LookRotation turns the directions into angles.
 */
#include "game/visuals/scenery/PlanarReflection.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"

#include <cmath>

namespace topout {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Subtracting the transformed origin removes the translation, and normalizing removes the effect
// of scale on the length.
engine::Vector3 Direction(const engine::Transform& t, engine::Vector3 local) {
    return (t.TransformPoint(local) - t.TransformPoint({0, 0, 0})).Normalized();
}

// A direction in the plane's own frame and back.
engine::Vector3 ToLocalDirection(const engine::Transform& plane, engine::Vector3 world) {
    return plane.InverseTransformPoint(plane.position() + world) -
           plane.InverseTransformPoint(plane.position());
}

engine::Vector3 ToWorldDirection(const engine::Transform& plane, engine::Vector3 local) {
    return plane.TransformPoint(local) - plane.TransformPoint({0, 0, 0});
}

} // namespace

// Gives Euler angles in degrees for a frame looking along `forward`, or zero angles when `forward`
// has no length. Forward {1, 0, 0} with up {0, 1, 0} gives pitch 0, yaw 90 and roll 0.
engine::Vector3 LookRotation(engine::Vector3 forward, engine::Vector3 up) {
    forward = forward.Normalized();
    if (forward.SqrMagnitude() == 0) return {};
    // The rotation is yaw (y) after pitch (x) after roll (z): +z goes to
    // (sin yaw cos pitch, -sin pitch, cos yaw cos pitch).
    const float pitch = std::asin(std::fmax(-1.0f, std::fmin(1.0f, -forward.y)));
    const float yaw = std::atan2(forward.x, forward.z);
    // Up and right of the turned frame before any roll.
    const engine::Vector3 upNoRoll{std::sin(yaw) * std::sin(pitch), std::cos(pitch),
                                   std::cos(yaw) * std::sin(pitch)};
    const engine::Vector3 rightNoRoll{std::cos(yaw), 0, -std::sin(yaw)};
    // Roll is the angle of `up` between the two axes without roll. Only the ratio counts, so `up`
    // need not have length 1.
    const float roll = std::atan2(-engine::Dot(up, rightNoRoll), engine::Dot(up, upNoRoll));
    return {pitch * kRadToDeg, yaw * kRadToDeg, roll * kRadToDeg};
}

void PlanarReflection::OnValidate() {
    if (mainCamera) mainCamTransform = &mainCamera->transform();
    if (reflectionCamera) reflectionCamTransform = &reflectionCamera->transform();
    isReady = mainCamera && reflectionCamera;
    if (reflectionCamera && copyCameraParamerers) {
        // The flag is a one-time request, cleared so that later calls do not copy the settings
        // again.
        copyCameraParamerers = false;
        if (mainCamera) reflectionCamera->CopyFrom(*mainCamera);
    }
}

void PlanarReflection::Start() {
    // A camera assigned beforehand is kept. The lookup must precede OnValidate, which takes the
    // transform from it.
    if (!mainCamera) mainCamera = engine::Camera::main();
    OnValidate();
    StartSequence(StartDelay());
}

engine::Co PlanarReflection::StartDelay() {
    co_await engine::WaitForSeconds(kStartDelay);
    // From now on it renders only when asked.
    if (reflectionCamera) reflectionCamera->SetEnabled(false);
    if (isReady) RenderReflection();
}

void PlanarReflection::RenderReflection() {
    if (!mainCamTransform || !reflectionCamTransform || !reflectionCamera) return;
    const engine::Transform& eye = *mainCamTransform;
    engine::Vector3 position = eye.position() + engine::Vector3{0, verticalOffset, 0};
    engine::Vector3 forward = Direction(eye, {0, 0, 1});
    engine::Vector3 up = Direction(eye, {0, 1, 0});
    // Without a plane the reflection camera just takes the main camera's pose plus the vertical
    // offset.
    if (reflectionPlane) {
        const engine::Transform& plane = *reflectionPlane;
        engine::Vector3 p = plane.InverseTransformPoint(position);
        engine::Vector3 f = ToLocalDirection(plane, forward);
        engine::Vector3 u = ToLocalDirection(plane, up);
        // Local y is the plane's normal, so negating it mirrors across the plane. For a level,
        // unscaled plane at height 0, an eye at 3 with offset 0.5 ends at -3.5.
        p.y = -p.y;
        f.y = -f.y;
        u.y = -u.y;
        position = plane.TransformPoint(p);
        forward = ToWorldDirection(plane, f);
        up = ToWorldDirection(plane, u);
    }
    reflectionCamTransform->SetPosition(position);
    // A rotation cannot hold the swap of handedness that mirroring brings, so only forward and up
    // are mirrored and the right axis follows from them.
    reflectionCamTransform->localEulerAngles = LookRotation(forward, up);
    // Counts each placement of the camera, even when no `render` callback is set.
    ++renderCount;
    if (render) render(*reflectionCamera, outputTexture);
}

} // namespace topout
