/*
 * Holds the steps that input sources share: ageing a waiting command, testing whether it may go,
 * writing it to the move record, and charging or dropping a jump. The caller owns the cached
 * direction, body part and timer, and a zero direction stands for no command. RestingFinger is the
 * one piece with memory of its own, kept between frames.
 */
#include "game/input/HeldCommand.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"

#include <algorithm>

namespace topout {

void AgeHeldCommand(engine::Vector3& directionCache, int& bodyPartCache, float& timer) {
    // Tested before the subtraction, so a command outlives the frame that uses up its time: 0.3 s
    // at 0.125 s a frame goes to 0.175, 0.05, -0.075 and is dropped on the fourth call.
    if (timer <= 0) {
        directionCache = engine::Vector3::Zero();
        bodyPartCache = MoveData::kNoBodyPart;
    } else {
        timer -= engine::Runtime::Current().time().deltaTime;
    }
}

bool HeldCommandReady(const MoveData& moveData, engine::Vector3 directionCache, int bodyPartCache,
                      InputBlock inputBlocked) {
    if (moveData.isMoving || !moveData.canMove) return false;
    if (directionCache == engine::Vector3::Zero()) return false;
    // A command for a blocked body part waits until it expires.
    return !Blocks(inputBlocked, bodyPartCache);
}

void WriteCommand(MoveData& moveData, int bodyPart, engine::Vector3 direction) {
    moveData.activeBodyPart = bodyPart;
    moveData.moveDirection = direction;
    moveData.playerInput = true;
}

void ChargeHeldJump(MoveData& moveData) {
    if (!moveData.canJump || moveData.isMoving) return;
    const float charge = moveData.JumpTimer() + engine::Runtime::Current().time().deltaTime;
    moveData.SetJumpTimer(std::min(charge, moveData.jumpThresholdStep1));
}

void DropHeldJump(MoveData& moveData) {
    if (moveData.JumpTimer() > 0) moveData.SetJumpTimer(0);
}

bool RestingFinger::Rests(const std::vector<engine::Touch>& touches, float maxTravel) {
    if (touches.empty()) {
        fingerId = -1;
        return false;
    }
    const engine::Touch& first = touches.front();
    // A different finger in front, or a new press under the same id, is measured from where it is
    // now.
    if (first.fingerId != fingerId || first.phase == engine::TouchPhase::Began) {
        fingerId = first.fingerId;
        start = first.position;
    }
    if (first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled) return false;
    const engine::Vector2 travel = first.position - start;
    // Compares squares, so no root is needed: with a limit of 20, an offset of (12, 16) gives 400
    // <= 400 and still rests.
    return travel.x * travel.x + travel.y * travel.y <= maxTravel * maxTravel;
}

} // namespace topout
