#pragma once

#include "game/sound/SoundLibrary.h"

namespace topout::clips {

// How one climber sounds: the pitch of the voice and the size of the throat behind it.
struct VoiceTimbre {
    const char* name;
    float pitch;       // Hz of a relaxed voice
    float formants;    // vowel resonances relative to an adult male's
    float breathiness; // 0..1, air in the voiced sounds
};

constexpr VoiceTimbre kHigherVoice{"high", 215, 1.17f, 0.45f};
constexpr VoiceTimbre kLowerVoice{"low", 118, 1.0f, 0.3f};

struct VoiceSet {
    ClipList easy;    // short breathy exhales
    ClipList medium;  // a strained grunt
    ClipList hard;    // a louder, rougher effort
    ClipList fall;    // a cry going down
    ClipList success; // a cheer at the top
};

// Each kind's takes have their own seed, so the kinds can be made in any order, one at a time.
enum class VoiceKind { Easy, Medium, Hard, Fall, Success };
inline constexpr VoiceKind kVoiceKinds[] = {VoiceKind::Easy, VoiceKind::Medium, VoiceKind::Hard, VoiceKind::Fall,
                                            VoiceKind::Success};
void MakeVoiceKind(const VoiceTimbre& timbre, VoiceKind kind, VoiceSet& set);
VoiceSet MakeVoiceSet(const VoiceTimbre& timbre);

} // namespace topout::clips
