#include "game/camera/CameraFollower.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/core/Assist.h"
#include "game/camera/CameraManager.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/EventManager.h"

#include <algorithm>
#include <cmath>

namespace topout {

void CameraFollower::OnEnable() {
    if (subscribed) return;
    subscribed = true;
    EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &CameraFollower::OnCameraTransition);
}

void CameraFollower::Update() {
    if (!followPlayer) return;
    if (positions && grid)
        StepTowards(ClimbGoal());
    else if (moveData)
        FollowTarget(moveData->newPosition);
}

float CameraFollower::WallDepth(float width, engine::Vector2 screen, float fieldOfView, float nearest, float sides) {
    if (screen.x <= 0 || screen.y <= 0 || width <= 0) return nearest;
    const float widthPerDepth = 2 * std::tan(fieldOfView * 0.5f * 3.14159265f / 180) * screen.x / screen.y;
    const float open = std::clamp((screen.x - 2 * sides) / screen.x, 0.1f, 1.0f);
    const float whole = (width + 2 * kSideMargin) / (widthPerDepth * open);
    const float smallestCells = screen.x / kMinCellPixels / widthPerDepth;
    // On a short screen (a phone on its side) the usual nearest view shrinks the cells below a
    // fingertip: the camera comes closer until they are readable again.
    const float heightPerDepth = widthPerDepth * screen.y / screen.x;
    nearest = std::min(nearest, screen.y / kMinCellPixels / heightPerDepth);
    return std::max(nearest, std::min(whole, smallestCells));
}

engine::Vector2 CameraFollower::ViewSize() const {
    const engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return {7, 12};
    const float depth = std::fabs(transform().position().z);
    return camera->ViewSizeAt(depth, engine::Runtime::Current().input.screenSize);
}

float CameraFollower::SidePixels() const { return hudSides ? std::max(0.0f, hudSides()) : 0.0f; }

engine::Vector2 CameraFollower::InsetCells(float viewHeight) const {
    const engine::Vector2 screen = engine::Runtime::Current().input.screenSize;
    if (!hudInsets || !(screen.y > 0)) return {};
    const engine::Vector2 pixels = hudInsets();
    const float cellsPerPixel = viewHeight / screen.y;
    // Never so much that no band is left for the figure.
    const float most = std::max(0.0f, viewHeight - kFigureAbove - kFigureBelow) / 2;
    return {std::clamp(pixels.x * cellsPerPixel, 0.0f, most), std::clamp(pixels.y * cellsPerPixel, 0.0f, most)};
}

engine::Vector2 CameraFollower::ClimbGoal() const {
    const engine::Vector3 here = transform().position();
    const engine::Vector3 hands = positions->primaryPosition, feet = positions->secondaryPosition;
    const float bodyX = (hands.x + feet.x) / 2;
    // Between falling and the reset the figure leaves the holds: it hangs from its root.
    const float handsAt = HandsHeight();
    const engine::Vector2 view = ViewSize();
    // The buttons at the bottom lift the hands into the middle of the band left above them; the
    // pills only keep the figure's reach out from under them, or the view would sink below the
    // ground at the start.
    const engine::Vector2 inset = InsetCells(view.y);
    engine::Vector2 goal{here.x, handsAt + offset.y - std::max(0.0f, inset.y - inset.x) / 2};
    const float width = grid->gridDimensions.x;
    // Buttons beside the wall leave it the middle of the view.
    const float screenWidth = engine::Runtime::Current().input.screenSize.x;
    const float open = screenWidth > 0 ? view.x * std::max(0.1f, 1 - 2 * SidePixels() / screenWidth) : view.x;
    if (width <= open) {
        goal.x = (width - 1) / 2;
    } else {
        const float dead = open * kDeadZone;
        if (bodyX > here.x + dead) goal.x = bodyX - dead;
        if (bodyX < here.x - dead) goal.x = bodyX + dead;
        const float lowest = open / 2 - 0.5f - kSideMargin, highest = width - 0.5f + kSideMargin - open / 2;
        goal.x = std::clamp(goal.x, lowest, std::max(lowest, highest));
    }
    // Whatever the easing, the whole figure stays inside the frame, a fall included.
    const float lowest = handsAt + kFigureAbove - view.y / 2 + inset.x;
    goal.y = std::clamp(goal.y, lowest, std::max(lowest, handsAt - kFigureBelow + view.y / 2 - inset.y));
    return goal;
}

void CameraFollower::StepTowards(engine::Vector2 goal) {
    // The depth first, so the view's size below is the one this frame shows.
    if (const engine::Camera* camera = gameObject().GetComponent<engine::Camera>()) {
        const float depth = WallDepth(grid->gridDimensions.x, engine::Runtime::Current().input.screenSize,
                                      camera->fieldOfView, climbDepth, SidePixels());
        engine::Vector3 at = transform().position();
        at.z += (-depth - at.z) * std::min(1.0f, currentAcceleration * cameraSpeed * 2);
        transform().SetPosition(at);
    }
    const engine::Vector3 here = transform().position();
    engine::Vector2 next = here.XY();
    const engine::Vector2 toGoal = goal - here.XY();
    const float distance = toGoal.Magnitude();
    if (distance >= distThresh && distance > 0) {
        // Reduced motion: the view cuts to where it is going instead of gliding there.
        const float step = assist::ReducedMotion() ? distance : distance * currentAcceleration * cameraSpeed;
        next = step >= distance ? goal : here.XY() + toGoal * (step / distance);
    }
    // A figure falling faster than the easing follows drags the view down with it, and one put
    // back on its hold after a fall pulls the view up: the whole figure stays in the frame.
    const float handsAt = HandsHeight(), height = ViewSize().y;
    const engine::Vector2 inset = InsetCells(height);
    const float lowest = handsAt + kFigureAbove - height / 2 + inset.x;
    next.y = std::clamp(next.y, lowest, std::max(lowest, handsAt - kFigureBelow + height / 2 - inset.y));
    transform().SetPosition({next.x, next.y, here.z});
}

float CameraFollower::HandsHeight() const {
    const float hands = positions->primaryPosition.y;
    const engine::GameObject* figure = climber.Get();
    return figure ? std::min(hands, figure->transform().position().y) : hands;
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
    // A bar across the foot of the screen (a replay's) lifts the target into the band above it.
    const engine::Vector2 inset = InsetCells(ViewSize().y);
    const float lift = std::max(0.0f, inset.y - inset.x) / 2;
    const engine::Vector2 toGoal = engine::Vector2(target.x + offset.x, target.y + offset.y - lift) - here.XY();
    const float distance = toGoal.Magnitude();
    if (distance < distThresh || distance <= 0) return;
    const float step = assist::ReducedMotion() ? distance : distance * currentAcceleration * cameraSpeed;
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
    transform().SetPosition({hands.x, hands.y, transform().position().z});
    // Sideways straight to where the climb's camera rests: a wall that fits never slides.
    if (grid) transform().SetPosition({ClimbGoal().x, hands.y, transform().position().z});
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
