/*
 * Decides after a move whether the climber's feet are shown on a boulder hold of their own or
 * hidden. UpdatePositions stores the body and picks the case; placing the feet reads the target
 * from moveData and writes the result to the scene object and positionData.
 */
#include "game/climbing/legacy/MoveTransitionController.h"

#include "engine/scene/GameObject.h"
#include "game/climbing/legacy/BodyPartHolder.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"

namespace topout {

bool MoveTransitionController::UpdatePositions(BodyPartHolder* bodyParts) {
    body = bodyParts;
    if (moveData && moveData->movementType == 1)
        SwitchVolumeToBoulder();
    else
        ActivateSecondaryPart(false);
    // True even for a cancelled move; the cancellation shows only in moveData->isCancelled.
    return true;
}

void MoveTransitionController::SwitchVolumeToBoulder() {
    if (positionData && MoveSecondary(positionData->primaryPosition)) ActivateSecondaryPart(true);
}

void MoveTransitionController::SwitchBoulderToVolume() { ActivateSecondaryPart(false); }

bool MoveTransitionController::MoveSecondary(engine::Vector3) {
    // The passed position is not used: the search starts at moveData->newPosition, the hands'
    // target.
    if (!moveData || !gridData || !positionData) return false;
    const Point* feet = FindSecondaryPoint(gridData->GetPointAt(moveData->newPosition));
    if (!feet) {
        moveData->isCancelled = true;
        return false;
    }
    const engine::Vector3 cell{feet->position.x, feet->position.y, 0};
    if (body && body->feet) body->feet->transform().SetPosition(cell);
    positionData->secondaryPosition = cell;
    return true;
}

const Point* MoveTransitionController::FindSecondaryPoint(const Point* primaryPoint) const {
    if (!primaryPoint || !positionData || !gridData) return nullptr;
    const Point* found = nullptr;
    for (engine::Vector2 cell : positionData->GetSecondaryRelatives(primaryPoint->position, 1)) {
        const Point* candidate = gridData->GetPointAt({cell.x, cell.y, 0});
        // There is no early exit, so a later match replaces an earlier one and the order of
        // GetSecondaryRelatives decides which cell wins.
        if (candidate && candidate->isClimbable && candidate->typeOfPoint == PointType::boulderPoint)
            found = candidate;
    }
    return found;
}

void MoveTransitionController::ActivateSecondaryPart(bool activate) {
    if (body && body->feet) body->feet->SetActive(activate);
}

} // namespace topout
