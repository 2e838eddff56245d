/*
 * Each PlayUISound call logs a line and sends Click through PLAY_SOUND for SoundPlayer.
 */
#include "game/sound/UIsoundTrigger.h"

#include "engine/core/Log.h"
#include "game/core/EventManager.h"

namespace topout {

void UIsoundTrigger::PlayUISound() {
    engine::Log::Info("sound");
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Click);
}

} // namespace topout
