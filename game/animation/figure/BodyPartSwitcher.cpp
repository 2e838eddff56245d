/*
 * Switches the two markers to match the move record's body part, checking the code before either
 * changes so that another code keeps the current marker.
 */
#include "game/animation/figure/BodyPartSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/climbing/MoveData.h"

namespace topout {

void BodyPartSwitcher::OnMoveEvent() {
    if (!moveData) return;
    const int part = moveData->activeBodyPart;
    if (part != MoveData::kHands && part != MoveData::kFeet) return;
    if (objectFeet) objectFeet->SetActive(part == MoveData::kFeet);
    if (objectHands) objectHands->SetActive(part == MoveData::kHands);
}

} // namespace topout
