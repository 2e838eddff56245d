/*
 * Turns a charge time into a jump size: with the default thresholds, 0.45 passes 0.3 but not 0.6
 * and gives 2.
 */
#include "game/climbing/MoveData.h"

#include "game/climbing/PositionData.h"

namespace topout {

void MoveData::SetJumpTimer(float t) {
    if (!positionData || !(positionData->GetRelativeFeetPos() == engine::Vector3(0, -1, 0))) {
        jumpTimer = 0;
        return;
    }
    jumpTimer = t;
    jumpSize = 1;
    if (t >= jumpThresholdStep1) {
        jumpSize = 2;
        if (t >= jumpThresholdStep2) jumpSize = 3;
    }
}

} // namespace topout
