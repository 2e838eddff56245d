#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "game/sound/SoundLibrary.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace topout {

class CharacterData;
class HoldTimerData;
class MoveData;

// The climber's voice and clothes and the interface clicks, played by name from PLAY_SOUND.
// The effort in a hand move's voice follows how little time the hold had left when the move
// was asked for.
class SoundPlayer : public engine::Component {
public:
    SoundLibrary* sound = nullptr;
    engine::AudioSource* soundPlayer_voice = nullptr;
    engine::AudioSource* soundPlayer_cloth = nullptr;
    // Effects that may sound over the voice: falls and landings.
    engine::AudioSource* soundPlayer_overflow = nullptr;
    engine::AudioSource* uiSource = nullptr;
    CharacterData* charData = nullptr;
    HoldTimerData* holdTimer = nullptr;
    MoveData* move = nullptr;
    // Seconds left on the hold when the last move was asked for.
    float holdTimerCache = 1.5f;
    // The chance of an effortful voice.
    float moveSoundProb = 0.5f;
    float volVoice = 1, volCloth = 1, volOverflow = 1, volUI = 1;

    void PlaySound(const std::string& name);
    void OnSoundChanged(const std::string& value);
    // For channel responses: remember the hold's time left as a move is asked for.
    void OnMoveCommand();
    // For channel responses: by chance, an easy (0), medium (1) or hard (2) voice.
    void PlayMoveSound(int intensity);

protected:
    void Start() override;

private:
    void ResetAudio();
    void PlayMoveSoundAlternate(int intensity);
    // Either set of voices, by the character's gender code.
    const ClipList& Voices(const ClipList& female, const ClipList& male) const;
    engine::ClipRef Random(const ClipList& clips);
    // An entry other than the one the source holds, when there is one.
    engine::ClipRef New(const ClipList& clips, const engine::AudioSource* source);
    static void Play(engine::AudioSource* source, const engine::ClipRef& clip, float delay = 0);

    // Each climber has its own voice: its timbre by the gender code and its own order of clips.
    void FollowClimber();

    static constexpr uint64_t kVoiceSeed = 0x564F494345;
    engine::Random random{kVoiceSeed};
    int voiceOf = 0;
};

} // namespace topout
