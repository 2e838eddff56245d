/*
 * Moves the camera in x and y. Bus cues switch between following the climber, done in Update, and
 * a timed pan sequence; both step through FollowTarget and share currentAcceleration. A climb
 * start stops the running sequences before it starts its own, so a pan left from the last route
 * cannot drag the camera off the new start.
 */
#include "game/camera/CameraFollower.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/camera/CameraManager.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/EventManager.h"

namespace topout {

void CameraFollower::OnEnable() {
    if (subscribed) return;
    subscribed = true;
    EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &CameraFollower::OnCameraTransition);
}

void CameraFollower::Update() {
    if (followPlayer && moveData) FollowTarget(moveData->newPosition);
}

void CameraFollower::OnCameraTransition(const std::string& message) {
    engine::Log::Info("Camera event " + message);
    if (message == CameraManager::kClimbStart) {
        engine::DelayedCall(*this, kActivateDelay, [this] { ActivateCam(); });
        OnTransitionComplete("");
    } else if (message == CameraManager::kRouteEnd) {
        CompletePan(message);
    } else if (message == CameraManager::kVistaStart) {
        HandleVistaToggle(true);
    } else if (message == CameraManager::kVistaEnd) {
        HandleVistaToggle(false);
    }
}

void CameraFollower::ActivateCam() {
    if (engine::Camera* camera = gameObject().GetComponent<engine::Camera>()) camera->SetEnabled(true);
}

void CameraFollower::OnTransitionComplete(const std::string&) {
    StopAllSequences();
    followPlayer = true;
    currentAcceleration = cameraAcceleration;
    StartSequence(OnRouteRestart());
}

void CameraFollower::CompletePan(const std::string&) {
    // Following has to stop first, or Update would pull the camera back to the climber while the
    // pan lifts it.
    followPlayer = false;
    // The goal is fixed once, 5 units above the climber, or above the camera itself when there is
    // no move data. FollowTarget still adds the offset.
    const engine::Vector3 from = moveData ? moveData->newPosition : transform().position();
    // The first step still uses the acceleration the camera had.
    StartSequence(CameraPanUp(from + engine::Vector3(0, kPanHeight, 0)));
    currentAcceleration = panAcceleration;
    engine::Log::Info("pan");
}

void CameraFollower::FollowPlayer(bool follow) {
    if (follow) StopAllSequences();
    followPlayer = follow;
    currentAcceleration = cameraAcceleration;
}

void CameraFollower::HandleVistaToggle(bool val) {
    // Leaving the vista also ends a pan that is still running, since it would compete with the
    // following that resumes here.
    if (!val) StopAllSequences();
    followPlayer = !val;
    currentAcceleration = cameraAcceleration;
}

void CameraFollower::FollowTarget(engine::Vector3 target) {
    const engine::Vector3 here = transform().position();
    const engine::Vector2 toGoal = engine::Vector2(target.x + offset.x, target.y + offset.y) - here.XY();
    const float distance = toGoal.Magnitude();
    // The test for zero protects the division below when distThresh is set to 0.
    if (distance < distThresh || distance <= 0) return;
    // With the default values a step is 0.06 of the distance: from 10 units away the camera moves
    // 0.6, then 0.564, slowing as it nears. During a pan the share is 0.06 * 0.4 = 0.024.
    const float step = distance * currentAcceleration * cameraSpeed;
    // A share of 1 or more lands on the goal instead of overshooting it.
    const engine::Vector2 moved = step >= distance ? toGoal : toGoal * (step / distance);
    transform().SetPosition({here.x + moved.x, here.y + moved.y, here.z});
}

void CameraFollower::Reposition() {
    const engine::Vector3 here = transform().position();
    transform().SetPosition({5, 1, here.z});
}

engine::Co CameraFollower::OnRouteRestart() {
    // After this frame's moves have put the climber on the start.
    co_await engine::EndOfFrame();
    if (!positions) co_return;
    const engine::Vector3 hands = positions->GetPosition(MoveData::kHands);
    // The snap leaves out the offset; if one is set, following eases the camera over to it
    // afterwards.
    transform().SetPosition({hands.x, hands.y, transform().position().z});
}

// Ends when its time is up, not on arrival; once within distThresh of the goal, the remaining
// steps do nothing.
engine::Co CameraFollower::CameraPanUp(engine::Vector3 target) {
    float remaining = kPanTime;
    while (remaining > 0) {
        FollowTarget(target);
        co_await engine::NextFrame();
        remaining -= engine::Runtime::Current().time().deltaTime;
    }
}

} // namespace topout
