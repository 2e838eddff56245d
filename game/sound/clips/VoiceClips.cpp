#include "game/sound/clips/VoiceClips.h"

#include "game/sound/clips/ClipKit.h"

#include <algorithm>
#include <string>

namespace topout::clips {

namespace {

using engine::synth::BandPass;
using engine::synth::HighPass;
using engine::synth::LowPass;
using engine::synth::Noise;
using engine::synth::Oscillator;
using engine::synth::Wave;

// The first three resonances of a vowel in an adult male throat, Hz.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kAh{730, 1090, 2440};
constexpr Vowel kUh{640, 1190, 2390};
constexpr Vowel kEh{530, 1840, 2480};
constexpr Vowel kOh{570, 840, 2410};
constexpr Vowel kHuh{450, 1300, 2500}; // the relaxed vowel of a breath out

// One utterance: a pitch contour, how much of it is voice and how much air, and its envelope.
struct Utterance {
    const char* kind;
    double seconds;
    float pitchStart, pitchPeak, pitchEnd; // times the timbre's pitch
    double peakAt;                         // 0..1 of the length
    float voiced;                          // 0 pure breath .. 1 full voice
    Vowel from, to;
    double attack, release;                // seconds
    float roughness;                       // strain: a slow flutter in the voice
    float vibrato;                         // depth, relative pitch
    float level;                           // peak of the clip
};

float Lerp(float a, float b, float x) { return a + (b - a) * x; }

// A source (a band-limited buzz at the pitch, plus air) through three formant resonances.
engine::ClipRef Speak(const VoiceTimbre& timbre, const Utterance& u, uint64_t seed, float pitchShift) {
    Oscillator buzz(Wave::Saw), flutter, wobble;
    Noise air(seed), jitterNoise(seed * 31 + 7);
    LowPass jitter(12), airSoft(5000), warmth(3800);
    HighPass rumble(80);
    const Vowel a = u.from, b = u.to;
    BandPass f1(a.f1, 6), f2(a.f2, 8), f3(a.f3, 10);
    const float scale = timbre.formants;
    const double length = u.seconds;
    size_t frame = 0;
    const std::string name = std::string(timbre.name) + "_" + u.kind + "_" + std::to_string(seed);
    return RenderMono(name, length, u.level, 0, [&](double t) {
        const double x = t / length;
        if (frame++ % 16 == 0) {
            const float v = Smooth(x);
            f1.SetCentre(Lerp(a.f1, b.f1, v) * scale);
            f2.SetCentre(Lerp(a.f2, b.f2, v) * scale);
            f3.SetCentre(Lerp(a.f3, b.f3, v) * scale);
        }
        const float contour = x < u.peakAt ? Lerp(u.pitchStart, u.pitchPeak, Smooth(x / u.peakAt))
                                           : Lerp(u.pitchPeak, u.pitchEnd, Smooth((x - u.peakAt) / (1 - u.peakAt)));
        const float drift = 1 + 0.02f * jitter.Process(jitterNoise.Next()) * 8;
        const float hz = timbre.pitch * pitchShift * contour * drift * (1 + u.vibrato * wobble.Next(5.5f));
        const float strain = 1 - u.roughness * (0.5f + 0.5f * flutter.Next(hz * 0.5f));
        const float voice = buzz.Next(hz) * strain;
        const float breath = airSoft.Process(air.Next());
        const float airMix = std::clamp(1 - u.voiced + timbre.breathiness * u.voiced * 0.5f, 0.0f, 1.0f);
        const float src = voice * u.voiced + breath * airMix * 1.6f;
        const float shaped = f1.Process(src) + 0.55f * f2.Process(src) + 0.22f * f3.Process(src);
        const float env = Smooth(t / u.attack) * Smooth((length - t) / u.release);
        return warmth.Process(rumble.Process(shaped)) * env;
    });
}

// Three takes of an utterance, each a little different in pitch, length and vowel.
ClipList Takes(const VoiceTimbre& timbre, Utterance u, uint64_t seed) {
    static constexpr float kShift[] = {1.0f, 1.06f, 0.95f};
    static constexpr double kLength[] = {1.0, 0.9, 1.1};
    ClipList takes;
    for (int i = 0; i < 3; ++i) {
        Utterance take = u;
        take.seconds = u.seconds * kLength[i];
        if (i == 1) take.from = take.to;
        takes.push_back(Speak(timbre, take, seed + static_cast<uint64_t>(i), kShift[i]));
    }
    return takes;
}

} // namespace

void MakeVoiceKind(const VoiceTimbre& timbre, VoiceKind kind, VoiceSet& set) {
    //                   kind      length pitch start, peak, end  at   voice  vowels      attack release rough vib  level
    switch (kind) {
    case VoiceKind::Easy:
        set.easy = Takes(timbre, {"exhale", 0.30, 1.0f, 1.0f, 0.9f, 0.3, 0.05f, kHuh, kUh, 0.02, 0.2, 0, 0, 0.16f}, 11);
        break;
    case VoiceKind::Medium:
        set.medium = Takes(timbre, {"grunt", 0.34, 1.05f, 1.12f, 0.92f, 0.3, 0.6f, kUh, kHuh, 0.015, 0.14, 0.12f, 0, 0.2f}, 23);
        break;
    case VoiceKind::Hard:
        set.hard = Takes(timbre, {"strain", 0.5, 1.2f, 1.35f, 1.0f, 0.35, 0.8f, kAh, kUh, 0.02, 0.18, 0.3f, 0.01f, 0.24f}, 37);
        break;
    case VoiceKind::Fall:
        set.fall = Takes(timbre, {"fall", 0.85, 1.9f, 2.05f, 1.15f, 0.12, 0.85f, kAh, kOh, 0.03, 0.3, 0.05f, 0.02f, 0.24f}, 41);
        break;
    case VoiceKind::Success:
        set.success = Takes(timbre, {"cheer", 0.8, 1.3f, 1.95f, 1.6f, 0.55, 0.85f, kEh, kAh, 0.04, 0.25, 0, 0.025f, 0.24f}, 53);
        break;
    }
}

VoiceSet MakeVoiceSet(const VoiceTimbre& timbre) {
    VoiceSet set;
    for (VoiceKind kind : kVoiceKinds) MakeVoiceKind(timbre, kind, set);
    return set;
}

} // namespace topout::clips
