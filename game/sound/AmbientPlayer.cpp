/*
 * Keeps a place's ambience going on four audio sources. OnLocationChanged looks the place up,
 * keeps its entry in locationAudio and starts a cross-fade on each layer source; ResetAudio and
 * the noise ticks take volumes, clips and chances from that entry. The sound switch acts only on
 * volume: while it is off, clips are still swapped and played at zero, so turning it on needs no
 * restart.
 */
#include "game/sound/AmbientPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/core/EventManager.h"
#include "game/sound/SoundSettings.h"

#include <algorithm>

namespace topout {

namespace {

// Noises come from somewhere around the listener, never hard in one ear.
constexpr float kNoiseSpread = 0.6f;

bool SoundOn() { return sound_settings::IsOn(sound_settings::kSoundKey); }

} // namespace

void AmbientPlayer::Start() {
    // Comes first because ResetAudio below takes its volumes from locationAudio, which this call
    // sets.
    OnLocationChanged(firstLocation);
    EventManager::Subscribe(EventManager::SCENE_CHANGE_COMPLETE, this, &AmbientPlayer::OnLocationChanged);
    EventManager::Subscribe(EventManager::SOUND_TOGGLE, this, &AmbientPlayer::OnSoundChanged);
    primaryNoiseTimer = primaryNoiseInterval;
    secondaryNoiseTimer = secondaryNoiseInterval;
    ResetAudio();
}

void AmbientPlayer::ResetAudio() {
    engine::AudioSource* sources[] = {source_primaryAtmo, source_secondaryAtmo, source_primaryNoise,
                                      source_secondaryNoise};
    const bool on = SoundOn() && locationAudio;
    // Everything is silenced first, so a source given no volume below stays at zero. The secondary
    // noise source is one: NoiseTick sets its volume with its next noise.
    for (engine::AudioSource* source : sources)
        if (source) source->volume = 0;
    if (!on) return;
    if (source_primaryAtmo) source_primaryAtmo->volume = locationAudio->primaryAtmoVolume;
    if (source_secondaryAtmo) source_secondaryAtmo->volume = locationAudio->secondaryAtmoVolume;
    if (source_primaryNoise)
        source_primaryNoise->volume =
            random.Range(locationAudio->noiseVolumeRange.x, locationAudio->noiseVolumeRange.y);
}

void AmbientPlayer::OnSoundChanged(const std::string& value) {
    sound_settings::Store(sound_settings::kSoundKey, value);
    ResetAudio();
}

void AmbientPlayer::OnLocationChanged(const std::string& location) {
    LocationSoundLibrary::LocationAudio* entry = sound ? sound->GetLocationAudio(location) : nullptr;
    // A missing library counts as an unknown place too.
    if (!entry) {
        engine::Log::Info("no ambience of its own for " + location + "; the last place's sound goes on");
        return;
    }
    locationAudio = entry;
    const bool on = SoundOn();
    if (source_primaryAtmo)
        StartSequence(CrossfadeClips(entry->primaryAtmo, source_primaryAtmo, kFadeStep,
                                     on ? entry->primaryAtmoVolume : 0));
    if (source_secondaryAtmo)
        StartSequence(CrossfadeClips(entry->secondaryAtmo, source_secondaryAtmo, kFadeStep,
                                     on ? entry->secondaryAtmoVolume : 0));
}

// Moves one step per frame, so the fade's length follows the frame rate: from 0.5 at a speed of
// 0.1, the way down takes about five frames. An empty clip ends the sequence with the source
// stopped.
engine::Co AmbientPlayer::CrossfadeClips(engine::ClipRef clip, engine::AudioSource* source, float speed,
                                         float volume) {
    // Down to exactly nothing, so a silent target (sound off) stays silent.
    while (source->volume > 0) {
        source->volume = std::max(0.0f, source->volume - speed);
        co_await engine::EndOfFrame();
    }
    source->Stop();
    if (!clip) co_return;
    source->clip = clip;
    source->Play();
    // A target of 0 skips this loop, and the clip plays unheard until ResetAudio raises it.
    while (source->volume < volume) {
        source->volume += speed;
        co_await engine::EndOfFrame();
    }
}

void AmbientPlayer::Update() {
    if (!locationAudio) return;
    NoiseTick(primaryNoiseTimer, primaryNoiseInterval, locationAudio->primaryNoiseClips,
              locationAudio->primaryNoiseProb, source_primaryNoise);
    NoiseTick(secondaryNoiseTimer, secondaryNoiseInterval, locationAudio->secondaryNoiseClips,
              locationAudio->secondaryNoiseProb, source_secondaryNoise);
}

void AmbientPlayer::NoiseTick(float& timer, float interval, const ClipList& clips, float chance,
                              engine::AudioSource* source) {
    // Menus pause the game, not the place: the noises run on the unscaled clock.
    timer -= engine::Runtime::Current().time().unscaledDeltaTime;
    if (timer > 0) return;
    // Adding keeps the overshoot: a timer at -0.02 with an interval of 3 restarts at 2.98. An
    // interval of zero or less becomes one second, so noises don't come every frame. A failed roll
    // below still waits out the new interval.
    timer += interval > 0 ? interval : 1;
    if (!source || clips.empty() || random.Value() >= chance) return;
    const engine::Vector2 range = locationAudio->noiseVolumeRange;
    source->Stop();
    source->clip = clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
    source->volume = SoundOn() ? random.Range(range.x, range.y) : 0;
    source->pan = random.Range(-kNoiseSpread, kNoiseSpread);
    source->Play();
}

} // namespace topout
