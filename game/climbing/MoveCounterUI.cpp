/*
 * Shows "Moves: 0" at start without reading the counter, then copies the shared count into the
 * widget whenever OnMoveCounterUpdate runs with both pointers set.
 */
#include "game/climbing/MoveCounterUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveCounterData.h"

#include <string>

namespace topout {

void MoveCounterUI::Start() {
    if (!counterTxt) counterTxt = gameObject().GetComponent<engine::Text>();
    if (counterTxt) counterTxt->text = "Moves: 0";
}

void MoveCounterUI::OnMoveCounterUpdate() {
    if (counterTxt && counterData) counterTxt->text = "Moves: " + std::to_string(counterData->moves);
}

} // namespace topout
