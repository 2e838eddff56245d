/*
 * Turns sound names arriving on PLAY_SOUND into clips on four audio sources, so a new clip cuts
 * off only what its own source is playing. OnMoveCommand has to run before the move's sound is
 * asked for, because it caches the hold time from which PlaySound grades the effort of the voice.
 * Clip choices and chance rolls draw on one random sequence, reseeded when the selected climber
 * changes. The sound switch acts on volumes alone, so clips still start and draws still advance
 * while it is off.
 */
#include "game/sound/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/core/EventManager.h"
#include "game/sound/SoundSettings.h"
#include "game/visuals/scheme/CharacterData.h"

#include <vector>

namespace topout {

namespace {

// The top-out cheer waits for the climber to pull over the top.
constexpr float kSuccessDelay = 1.5f;
// An untimed hold reads 1 s: it asks for no effort at all.
constexpr float kUntimedHold = 1;
// Comes to 4, safely over the `> 1` test in PlaySound; the raw reading of 1 would fail it and
// count as medium effort.
constexpr float kUntimedCache = kUntimedHold + 3;

void SetVolume(engine::AudioSource* source, float volume) {
    if (source) source->volume = volume;
}

} // namespace

void SoundPlayer::Start() {
    ResetAudio();
    // Above 1, so a hand move before any OnMoveCommand gets an easy voice.
    holdTimerCache = 1.5f;
    EventManager::Subscribe(EventManager::SOUND_TOGGLE, this, &SoundPlayer::OnSoundChanged);
    EventManager::Subscribe(EventManager::PLAY_SOUND, this, &SoundPlayer::PlaySound);
}

void SoundPlayer::ResetAudio() {
    const bool on = sound_settings::IsOn(sound_settings::kSoundKey);
    SetVolume(soundPlayer_voice, on ? volVoice : 0);
    SetVolume(soundPlayer_cloth, on ? volCloth : 0);
    SetVolume(soundPlayer_overflow, on ? volOverflow : 0);
    SetVolume(uiSource, on ? volUI : 0);
}

// The value is stored first because ResetAudio reads the switch back from the settings.
void SoundPlayer::OnSoundChanged(const std::string& value) {
    sound_settings::Store(sound_settings::kSoundKey, value);
    ResetAudio();
}

// Without a hold timer the previous cache stays in force.
void SoundPlayer::OnMoveCommand() {
    if (!holdTimer) return;
    holdTimerCache = holdTimer->currentTimer == kUntimedHold ? kUntimedCache : holdTimer->currentTimer;
}

// With no character data the male list is used.
const ClipList& SoundPlayer::Voices(const ClipList& female, const ClipList& male) const {
    return charData && charData->GetGender() == 1 ? female : male;
}

engine::ClipRef SoundPlayer::Random(const ClipList& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

// Avoids playing the same clip twice running. A list holding only the current clip repeats it, and
// an empty list gives null, which Play ignores.
engine::ClipRef SoundPlayer::New(const ClipList& clips, const engine::AudioSource* source) {
    const engine::ClipRef current = source ? source->clip : nullptr;
    std::vector<engine::ClipRef> others;
    for (const engine::ClipRef& clip : clips)
        if (clip != current) others.push_back(clip);
    if (others.empty()) return clips.empty() ? nullptr : clips.front();
    return others[static_cast<size_t>(random.Range(0, static_cast<int>(others.size())))];
}

// A missing clip returns before Stop, so whatever the source is playing carries on.
void SoundPlayer::Play(engine::AudioSource* source, const engine::ClipRef& clip, float delay) {
    if (!source || !clip) return;
    source->Stop();
    source->clip = clip;
    if (delay > 0)
        source->PlayDelayed(delay);
    else
        source->Play();
}

// Reseeds only on a change, so repeated sounds move on through the climber's sequence instead of
// restarting it. Climber 0 needs no reseed at first: the initial seed is already kVoiceSeed + 0.
void SoundPlayer::FollowClimber() {
    const int climber = charData ? charData->characterSelected : 0;
    if (climber == voiceOf) return;
    voiceOf = climber;
    random.Seed(kVoiceSeed + static_cast<uint64_t>(climber));
}

void SoundPlayer::PlaySound(const std::string& name) {
    if (!sound) return;
    FollowClimber();
    const SoundLibrary& s = *sound;
    if (name == GameSoundName(GameSound::Move)) {
        Play(soundPlayer_cloth, New(s.clothSounds, soundPlayer_cloth));
        // Foot moves get cloth only; without move data the voice sounds as well.
        if (move && move->activeBodyPart != 0) return;
        // With 1.5 s left the effort is 0, with 0.7 s it is 1, and with exactly 0.4 s it is 2.
        PlayMoveSoundAlternate(holdTimerCache > 1 ? 0 : holdTimerCache > 0.4f ? 1 : 2);
    } else if (name == GameSoundName(GameSound::Fall)) {
        Play(soundPlayer_overflow, Random(Voices(s.fallSounds, s.fallMaleSounds)));
        Play(soundPlayer_cloth, Random(s.clothSounds));
    } else if (name == GameSoundName(GameSound::Success)) {
        Play(soundPlayer_voice, Random(Voices(s.successSounds, s.successMaleSounds)), kSuccessDelay);
    } else if (name == GameSoundName(GameSound::Refuse)) {
        // The body's twitch when a move is refused.
        Play(soundPlayer_cloth, New(s.clothSounds, soundPlayer_cloth));
    } else if (name == GameSoundName(GameSound::Land)) {
        if (!s.landSounds.empty()) Play(soundPlayer_overflow, s.landSounds.front());
    } else if (name == GameSoundName(GameSound::JumpLand)) {
        Play(soundPlayer_overflow, Random(Voices(s.mediumMoveSounds, s.mediumMoveMaleSounds)));
    } else if (name == GameSoundName(GameSound::Click)) {
        Play(uiSource, New(s.uiSounds_click, uiSource));
    } else if (name == GameSoundName(GameSound::ClickAlt)) {
        Play(uiSource, s.uiSounds_success);
    }
}

void SoundPlayer::PlayMoveSoundAlternate(int intensity) {
    const SoundLibrary& s = *sound;
    // Picked up front because it is also the fallback when the roll below fails. At a
    // moveSoundProb of 0.5, medium effort is heard for r under 0.5 and hard for r under 0.25.
    const engine::ClipRef easy = New(Voices(s.easyMoveSounds, s.easyMoveMaleSounds), soundPlayer_voice);
    if (intensity == 0) {
        Play(soundPlayer_voice, easy);
        return;
    }
    const float r = random.Value();
    if (intensity == 1 && r < moveSoundProb)
        Play(soundPlayer_voice, New(Voices(s.mediumMoveSounds, s.mediumMoveMaleSounds), soundPlayer_voice));
    else if (intensity == 2 && r < moveSoundProb * 0.5f)
        Play(soundPlayer_voice, New(Voices(s.hardMoveSounds, s.hardMoveMaleSounds), soundPlayer_voice));
    else
        Play(soundPlayer_voice, easy);
}

// A failed roll here means silence, not an easy voice, and the same clip may come twice in a row.
void SoundPlayer::PlayMoveSound(int intensity) {
    if (!sound || random.Value() >= moveSoundProb) return;
    const SoundLibrary& s = *sound;
    if (intensity == 0)
        Play(soundPlayer_voice, Random(Voices(s.easyMoveSounds, s.easyMoveMaleSounds)));
    else if (intensity == 1)
        Play(soundPlayer_voice, Random(Voices(s.mediumMoveSounds, s.mediumMoveMaleSounds)));
    else if (intensity == 2)
        Play(soundPlayer_voice, Random(Voices(s.hardMoveSounds, s.hardMoveMaleSounds)));
}

} // namespace topout
