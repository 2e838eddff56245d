/*
 * Stores the cells of hands and feet by index and derives candidate cells by adding signed stance
 * offsets to a given cell.
 */
#include "game/climbing/PositionData.h"

#include "game/climbing/MoveData.h"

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
    // With hands at (3, 5) and offset (0, -1), inversion 1 gives feet at (3, 4); inversion -1 from
    // those feet leads back to (3, 5).
    for (const engine::Vector2& r : validSecondaryRelatives)
        cells.push_back({primaryPos.x + r.x * k, primaryPos.y + r.y * k});
    return cells;
}

} // namespace topout
