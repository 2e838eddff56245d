#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Sounds made from code at start-up: small deterministic building blocks (oscillators, noise,
// envelopes, filters) and the clips the game plays, each the same on every run.

namespace engine::synth {

constexpr int kRate = AudioClip::kSampleRate;
// About -12 dBFS: the level the game's clips are made at, so several can sound together.
constexpr float kQuietPeak = 0.25f;

struct Stereo {
    float left = 0;
    float right = 0;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Runs its own phase, so the pitch may change from sample to sample (sweeps, vibrato).
class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::Sine, double startPhase = 0) : shape(wave), phase(startPhase) {}
    // One sample at this frequency, then advances by one sample.
    float Next(float hz);

private:
    Wave shape;
    double phase; // in cycles, 0..1
};

// White noise in -1..1 from the engine's seedable generator.
class Noise {
public:
    explicit Noise(uint64_t seed = 1) : rng(seed) {}
    float Next() { return rng.Range(-1.0f, 1.0f); }

private:
    Random rng;
};

// Attack, decay to the sustain level, release once the note is let go. The curves are smooth at
// both ends so envelopes never click.
struct Adsr {
    float attack = 0.005f; // seconds
    float decay = 0.1f;    // seconds to fall (almost all the way) to sustain
    float sustain = 0.5f;  // level
    float release = 0.1f;  // seconds
    // Level at time t of a note held for `held` seconds.
    float At(double t, double held) const;

private:
    float Held(double t) const;
};

// One-pole filters: a gentle 6 dB per octave slope, enough to soften noise and tones.
class LowPass {
public:
    explicit LowPass(float cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);
    float Process(float x) { return y += a * (x - y); }

private:
    float a = 1;
    float y = 0;
};

// A resonant band-pass (a biquad with 0 dB at its centre): vowel formants, the body of a
// wooden knock, the whistle of a bird. Higher q rings longer and narrower.
class BandPass {
public:
    BandPass(float centreHz, float q) : quality(q) { SetCentre(centreHz); }
    void SetCentre(float hz);
    float Process(float x) {
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    float quality;
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class HighPass {
public:
    explicit HighPass(float cutoffHz) : low(cutoffHz) {}
    void SetCutoff(float hz) { low.SetCutoff(hz); }
    float Process(float x) { return x - low.Process(x); }

private:
    LowPass low;
};

// Frequency gliding from `from` to `to` Hz over `seconds` (evenly in pitch), held after.
float Sweep(double t, float from, float to, float seconds);

// Generators are called once per frame in order (t = frame / kRate), so they may keep state.
using MonoGenerator = std::function<float(double t)>;
using StereoGenerator = std::function<Stereo(double t)>;
// Samples are clamped to -1..1.
ClipRef MakeClip(const std::string& name, float seconds, const MonoGenerator& generator);
ClipRef MakeStereoClip(const std::string& name, float seconds, const StereoGenerator& generator);

struct Layer {
    ClipRef clip;
    float offset = 0; // seconds from the start of the mix
    float gain = 1;
};
// The layers summed (clamped to -1..1), as long as the latest-ending layer.
ClipRef Mix(const std::string& name, const std::vector<Layer>& layers);
ClipRef Concat(const std::string& name, const std::vector<ClipRef>& clips);
// Scaled so its loudest sample sits at `peak`; silence stays silence.
ClipRef Normalized(const ClipRef& clip, float peak = kQuietPeak);
// The same, in place, for interleaved samples still being made.
void Normalize(std::vector<float>& samples, float peak = kQuietPeak);
// For loops: the last `fadeSeconds` are cross-faded into the start (equal power, made for
// noise-like sound) and cut off, so the end runs straight into the beginning.
ClipRef MakeSeamless(const ClipRef& clip, float fadeSeconds);

// ---- the game's sounds (under a second each, except the loop) ----
// A different seed gives a variant of the same sound, for effects that pick one of a few.
ClipRef SoftClick(uint64_t seed = 1);
ClipRef Thud(uint64_t seed = 1);        // landing
ClipRef ClothWhoosh(uint64_t seed = 1); // a move
ClipRef SuccessChime();                 // rising arpeggio
ClipRef FallSlide();                    // a falling slide
ClipRef WindLoop(uint64_t seed = 1);    // 4 s, loops seamlessly

} // namespace engine::synth
