#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

namespace topout {

class PositionData;

// The move command being handled and the state of the move in flight. Input writes the command,
// the move controller validates it and fills in the cells, the animation reads it.
class MoveData : public engine::DataAsset {
public:
    static constexpr int kHands = 0;
    static constexpr int kFeet = 1;
    // Input caches use this for "no command pending".
    static constexpr int kNoBodyPart = 99;

    engine::Vector3 moveDirection;
    int activeBodyPart = kHands;
    bool isMoving = false;
    bool playerInput = false;
    bool isCancelled = false;
    bool canMove = false;
    bool canJump = false;
    bool isJump = false;
    int jumpSize = 1;
    PositionData* positionData = nullptr;
    engine::Vector3 lastPosition;
    engine::Vector3 newPosition;
    // 0 boulder movement; anything else moves from the hands' cell (legacy volume mode).
    int movementType = 0;
    float jumpThresholdStep1 = 0.3f;
    float jumpThresholdStep2 = 0.6f;

    float JumpTimer() const { return jumpTimer; }
    // The charge rule: only in the rest stance does a charge count; it sets the jump size from
    // the thresholds. Elsewhere the charge is dropped and the size kept.
    void SetJumpTimer(float t);

private:
    float jumpTimer = 0;
};

} // namespace topout
