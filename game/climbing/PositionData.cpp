#include "game/climbing/PositionData.h"

#include "game/climbing/MoveData.h"
#include "game/climbing/legacy/RouteData.h"

#include <cstddef>

namespace topout {

engine::Vector3 PositionData::GetPosition(int index) const {
    if (index == MoveData::kHands) return primaryPosition;
    if (index == MoveData::kFeet) return secondaryPosition;
    return {};
}

void PositionData::SetPosition(int index, engine::Vector3 newPos) {
    if (index == MoveData::kHands)
        primaryPosition = newPos;
    else if (index == MoveData::kFeet)
        secondaryPosition = newPos;
}

std::vector<engine::Vector2> PositionData::GetSecondaryRelatives(engine::Vector2 primaryPos,
                                                                 int inversion) const {
    std::vector<engine::Vector2> cells;
    cells.reserve(validSecondaryRelatives.size());
    const float k = static_cast<float>(inversion);
    for (const engine::Vector2& r : validSecondaryRelatives)
        cells.push_back({primaryPos.x + r.x * k, primaryPos.y + r.y * k});
    return cells;
}

void StartingPosition::SetStartPositionAtPitch(int pitch, const RouteData& route) {
    const auto& savePoints = route.savePointsInOrder;
    if (pitch < 0 || pitch >= static_cast<int>(savePoints.size())) return;
    const engine::Vector2 cell = savePoints[static_cast<std::size_t>(pitch)];
    primaryStartingPosition = {cell.x, cell.y, 0};
    secondaryStartingPosition = {cell.x, cell.y - 2, 0};
}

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
