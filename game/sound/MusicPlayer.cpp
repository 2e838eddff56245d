/*
 * Sets the music source's volume from the stored switch, at start and on each toggle; switching
 * off mutes the source without stopping it.
 */
#include "game/sound/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "game/core/EventManager.h"
#include "game/sound/SoundSettings.h"

namespace topout {

void MusicPlayer::Start() {
    ResetAudio();
    EventManager::Subscribe(EventManager::MUSIC_TOGGLE, this, &MusicPlayer::OnMusicChanged);
}

void MusicPlayer::ResetAudio() {
    if (musicSource) musicSource->volume = sound_settings::IsOn(sound_settings::kMusicKey) ? volMusic : 0;
}

void MusicPlayer::OnMusicChanged(const std::string& value) {
    // Stored first, because ResetAudio reads the switch back.
    sound_settings::Store(sound_settings::kMusicKey, value);
    ResetAudio();
}

} // namespace topout
