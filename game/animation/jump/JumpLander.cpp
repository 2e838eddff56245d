/*
 * Turns touch-down into a sound request sent through EventManager, keeping no state.
 */
#include "game/animation/jump/JumpLander.h"

#include "game/core/EventManager.h"

namespace topout {

void JumpLander::OnLandAnimation() { EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::JumpLand); }

} // namespace topout
