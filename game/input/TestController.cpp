/*
 * Picks a climbable cell under the finger or mouse and, on release, sends the hands towards it.
 * Update chooses touch or mouse by device; both store the pick in jumpHold, add to the jump timer,
 * and end in Validate. Validate writes the move record before raising inputEvent, then forgets the
 * pick.
 */
#include "game/input/TestController.h"

#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/GameEvent.h"

#include <cmath>

namespace topout {

using engine::Vector3;

// Testing x is enough, since kNoHold is infinite in each coordinate and a picked cell is finite.
bool TestController::IsHold(Vector3 hold) { return hold.x < kInf; }

void TestController::Update() {
    if (engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Handheld)
        TouchCheck();
    else
        MouseCheck();
}

void TestController::TouchCheck() {
    engine::Runtime& rt = engine::Runtime::Current();
    const auto& touches = rt.input.touches();
    if (touches.empty()) return;
    const engine::Touch& touch = touches[0];
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // Picked once at touch-down: sliding the finger later does not change the target.
        jumpHold = GetHoldPosition(Vector3(touch.position));
        break;
    case engine::TouchPhase::Stationary:
        // Only charges in the rest stance (the record's own rule).
        if (moveData) moveData->SetJumpTimer(moveData->JumpTimer() + rt.time().deltaTime);
        break;
    case engine::TouchPhase::Ended:
        Validate();
        break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Canceled:
        break;
    }
}

void TestController::MouseCheck() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (rt.input.GetMouseButton()) {
        const Vector3 hold = GetHoldPosition(Vector3(rt.input.mousePosition()));
        // Over bare wall the last hold stays picked, so letting go there still sends the hands to
        // it.
        if (IsHold(hold)) {
            // Resting on the same hold charges the jump.
            if (hold == jumpHold && moveData)
                moveData->SetJumpTimer(moveData->JumpTimer() + rt.time().deltaTime);
            jumpHold = hold;
        }
    }
    if (rt.input.GetMouseButtonUp()) Validate();
}

// A hit at (2.4, 6.7) becomes cell (2, 7). A missing camera, a ray that misses the wall, a missing
// grid and a cell that cannot be climbed give kNoHold alike.
Vector3 TestController::GetHoldPosition(Vector3 touch) const {
    const engine::Camera* camera = engine::Camera::main();
    Vector3 hit;
    if (!camera || !camera->ScreenPointToWall(touch.XY(), engine::Runtime::Current().input.screenSize, hit))
        return kNoHold;
    // Round to nearest with halves to the even neighbour (the default rounding mode).
    const Vector3 cell{std::nearbyint(hit.x), std::nearbyint(hit.y), 0};
    if (grid && grid->PointIsClimbable(cell)) return cell;
    return kNoHold;
}

void TestController::Validate() {
    engine::Log::Info(engine::ToText(jumpHold));
    // Without a picked hold there is no direction to send: only the charge display is reset.
    if (IsHold(jumpHold) && moveData && position) {
        moveData->activeBodyPart = MoveData::kHands;
        // Only the direction is sent, not the distance: hands at (2, 3) and a hold at (5, 7) on
        // the same plane give (3, 4) / 5 = (0.6, 0.8).
        moveData->moveDirection = (jumpHold - position->GetPosition(MoveData::kHands)).Normalized();
        moveData->playerInput = true;
        if (inputEvent) inputEvent->Raise();
    }
    // Cleared so that the next release sends nothing unless a new hold was picked.
    jumpHold = kNoHold;
    if (jumpCancelEvent) jumpCancelEvent->Raise();
}

} // namespace topout
