/*
 * Turns a save point's index into start cells: a save point at (3, 8) gives hands (3, 8) and feet
 * (3, 6), both at z 0.
 */
#include "game/climbing/StartingPosition.h"

#include "game/climbing/legacy/RouteData.h"

#include <cstddef>

namespace topout {

void StartingPosition::SetStartPositionAtPitch(int pitch, const RouteData& route) {
    const auto& savePoints = route.savePointsInOrder;
    if (pitch < 0 || pitch >= static_cast<int>(savePoints.size())) return;
    const engine::Vector2 cell = savePoints[static_cast<std::size_t>(pitch)];
    primaryStartingPosition = {cell.x, cell.y, 0};
    secondaryStartingPosition = {cell.x, cell.y - 2, 0};
}

} // namespace topout
