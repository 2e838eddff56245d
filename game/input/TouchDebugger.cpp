/*
 * Puts debug text on screen, skipping the update when a pointer is unset, so a partly wired panel
 * does nothing.
 */
#include "game/input/TouchDebugger.h"

#include "engine/core/VectorText.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveData.h"

namespace topout {

void TouchDebugger::OnMoveEvent() {
    if (debugText && moveData) debugText->text = engine::ToText(moveData->newPosition);
}

void TouchDebugger::DisplayMessage(const std::string& message) {
    if (debugText) debugText->text = message;
}

} // namespace topout
