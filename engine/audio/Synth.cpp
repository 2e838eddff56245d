/*
 * Computes sound effects sample by sample from oscillators, noise, filters and envelopes, and
 * returns them as finished clips. A recipe sets up its generators as locals and hands a lambda to
 * MakeClip or MakeStereoClip, which calls it once a frame in time order; the generators carry
 * state from call to call, so that order matters. Normalized then sets the final peak, which means
 * the gains inside a recipe only balance its parts against each other. The helpers that work on
 * clips read the stored samples back as stereo floats and build a new clip, leaving their input
 * untouched.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Smooths the steps of a band-limited square where its value jumps.
double PolyBlep(double t, double dt) {
    // Only the samples within one step dt of the jump are changed. At t = 0 this gives -1, which
    // pulls a square's fresh 1 down to 0, the middle of its jump, and it fades to 0 as t nears dt.
    // A dt of 0 meets neither test, so nothing is divided by it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// NaN has to be caught first, because clamp would let it through.
float Clamp1(float x) { return std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f; }

size_t FramesFor(float seconds) {
    return static_cast<size_t>(std::llround(std::max(0.0f, seconds) * static_cast<double>(kRate)));
}

// 0 -> 1 along half a cosine: a start or end with no corner in it.
float Smooth(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
}

// Brings the very end of a sound down to nothing, whatever its envelope left there.
float EndTaper(double t, double length, double tail) { return Smooth((length - t) / tail); }

float SinePhase(double cycles) { return static_cast<float>(std::sin(2 * kPi * cycles)); }

} // namespace

float Oscillator::Next(float hz) {
    // At most half a cycle a sample, the highest pitch the rate can carry. It also means the phase
    // passes 1 by less than a whole cycle, so a single subtraction below wraps it.
    const double dt = std::clamp(static_cast<double>(hz) / kRate, 0.0, 0.5);
    float out = 0;
    switch (shape) {
    case Wave::Sine:
        out = SinePhase(phase);
        break;
    case Wave::Triangle:
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back; it has corners but no jumps, so
        // it goes without PolyBlep.
        out = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        break;
    case Wave::Saw:
        out = static_cast<float>(2 * phase - 1 - PolyBlep(phase, dt));
        break;
    case Wave::Square: {
        double v = phase < 0.5 ? 1 : -1;
        v += PolyBlep(phase, dt);
        // The square falls half a cycle after it rises, so the second correction is shifted by 0.5
        // and has the opposite sign.
        v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        out = static_cast<float>(v);
        break;
    }
    }
    phase += dt;
    if (phase >= 1) phase -= 1;
    return out;
}

// The level while the note is held. With attack 0.02, decay 0.12 and sustain 0.8, it reaches 1 at
// 0.02 s and is about 0.801 at 0.14 s.
float Adsr::Held(double t) const {
    if (t < attack) return Smooth(t / attack);
    const double d = t - attack;
    if (decay <= 0) return sustain;
    // Five time constants over the decay: within 1% of sustain by its end.
    return static_cast<float>(sustain + (1 - sustain) * std::exp(-5 * d / decay));
}

float Adsr::At(double t, double held) const {
    if (t < 0) return 0;
    if (t < held) return Held(t);
    if (release <= 0) return 0;
    const double r = (t - held) / release;
    // The release starts from the level actually reached at `held`, so a note let go during its
    // attack or decay fades from there without a jump.
    return r >= 1 ? 0 : Held(held) * (1 - Smooth(r));
}

void LowPass::SetCutoff(float hz) {
    // Kept just under half the sample rate. Only the coefficient changes here, so the cutoff can
    // be moved on every sample while the sound runs, as the whoosh and the wind do.
    const double h = std::clamp(static_cast<double>(hz), 1.0, kRate * 0.49);
    a = static_cast<float>(1 - std::exp(-2 * kPi * h / kRate));
}

void BandPass::SetCentre(float hz) {
    // Staying below half the rate keeps sin(w) above 0, and the floor on quality keeps the
    // division finite; together they keep alpha positive, which the filter needs to be stable.
    const double w = 2 * kPi * std::clamp(static_cast<double>(hz), 1.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * std::max(0.05, static_cast<double>(quality)));
    const double a0 = 1 + alpha;
    // All coefficients are divided by a0 in advance. The middle input coefficient of this
    // band-pass is 0, so there is none to set.
    b0 = static_cast<float>(alpha / a0);
    b2 = -b0;
    a1 = static_cast<float>(-2 * std::cos(w) / a0);
    a2 = static_cast<float>((1 - alpha) / a0);
}

// Moves by equal ratios in equal times, which the ear hears as an even glide. From 120 to 48 Hz
// the halfway point is about 76 Hz, not 84. Both ends must be above 0.
float Sweep(double t, float from, float to, float seconds) {
    if (seconds <= 0 || t >= seconds) return to;
    if (t <= 0) return from;
    return static_cast<float>(from * std::pow(static_cast<double>(to) / from, t / seconds));
}

ClipRef MakeStereoClip(const std::string& name, float seconds, const StereoGenerator& generator) {
    const size_t frames = FramesFor(seconds);
    std::vector<float> samples(2 * frames);
    for (size_t i = 0; i < frames; ++i) {
        const Stereo s = generator(static_cast<double>(i) / kRate);
        samples[2 * i] = Clamp1(s.left);
        samples[2 * i + 1] = Clamp1(s.right);
    }
    return AudioClip::FromSamples(name, samples);
}

ClipRef MakeClip(const std::string& name, float seconds, const MonoGenerator& generator) {
    // Both sides get the same value, so FromSamples keeps the clip as one channel.
    return MakeStereoClip(name, seconds, [&](double t) {
        const float v = generator(t);
        return Stereo{v, v};
    });
}

ClipRef Mix(const std::string& name, const std::vector<Layer>& layers) {
    // The first pass finds where the last layer ends, so the second can add without growing the
    // buffer. Null clips are skipped in both.
    size_t frames = 0;
    for (const Layer& l : layers)
        if (l.clip) frames = std::max(frames, FramesFor(l.offset) + l.clip->FrameCount());
    std::vector<float> samples(2 * frames, 0.0f);
    for (const Layer& l : layers) {
        if (!l.clip) continue;
        const size_t at = 2 * FramesFor(l.offset);
        const std::vector<float> layer = l.clip->Samples();
        for (size_t i = 0; i < layer.size(); ++i) samples[at + i] += layer[i] * l.gain;
    }
    // Clamped only after every layer is in, so a loud layer can still be cancelled by a later one.
    for (float& s : samples)
        s = Clamp1(s);
    return AudioClip::FromSamples(name, samples);
}

ClipRef Concat(const std::string& name, const std::vector<ClipRef>& clips) {
    std::vector<float> samples;
    for (const ClipRef& c : clips)
        if (c) {
            const std::vector<float> part = c->Samples();
            samples.insert(samples.end(), part.begin(), part.end());
        }
    return AudioClip::FromSamples(name, samples);
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) {
        const float a = std::fabs(s);
        loudest = a > loudest ? a : loudest;
    }
    // Silence has no peak to scale, and dividing by 0 would spoil every sample.
    if (loudest <= 0) return;
    // With a loudest sample of 0.5 and a peak of 0.2 the gain is 0.4. A peak above 1 is treated as
    // 1, so the result still fits the stored range.
    const float gain = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : samples)
        s *= gain;
}

ClipRef Normalized(const ClipRef& clip, float peak) {
    if (!clip) return clip;
    std::vector<float> samples = clip->Samples();
    Normalize(samples, peak);
    return AudioClip::FromSamples(clip->name, samples);
}

ClipRef MakeSeamless(const ClipRef& clip, float fadeSeconds) {
    if (!clip) return clip;
    const std::vector<float> in = clip->Samples();
    const size_t total = clip->FrameCount();
    // At most half the clip, so the head being faded in and the tail being faded out never
    // overlap.
    const size_t fade = std::min(FramesFor(fadeSeconds), total / 2);
    // The result is shorter than its source by the fade: 4.5 s with a fade of 0.5 s loops over 4
    // s.
    const size_t length = total - fade;
    std::vector<float> out(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(2 * length));
    // Frame `length` follows frame `length - 1` in the source, so the loop point is continuous
    // when the start begins as the tail and fades over to the head.
    for (size_t i = 0; i < fade; ++i) {
        // The half puts each sample in the middle of its step, so the weights are symmetric from
        // end to end.
        const double x = (static_cast<double>(i) + 0.5) / fade;
        const auto head = static_cast<float>(std::sin(0.5 * kPi * x));
        const auto tail = static_cast<float>(std::cos(0.5 * kPi * x));
        // The squares of sine and cosine add up to 1, which keeps noise equally loud through the
        // fade. Where head and tail are alike the sum can reach 1.41 times either one, hence the
        // clamp.
        for (size_t c = 0; c < 2; ++c) out[2 * i + c] = Clamp1(in[2 * i + c] * head + in[2 * (length + i) + c] * tail);
    }
    return AudioClip::FromSamples(clip->name, out);
}

// ---- the game's sounds ----

ClipRef SoftClick(uint64_t seed) {
    constexpr float kLength = 0.06f;
    Oscillator tone;
    Noise noise(seed);
    LowPass soften(3500);
    return Normalized(MakeClip("click", kLength,
                               [&](double t) {
                                   const float attack = Smooth(t / 0.0008);
                                   // The tone carries the click: it drops in pitch over 20 ms
                                   // while dying away with a 9 ms time constant. The noise tick
                                   // below fades three times as fast and only colours the onset.
                                   const float body = tone.Next(Sweep(t, 1700, 1150, 0.02f)) *
                                                      static_cast<float>(std::exp(-t / 0.009));
                                   const float tick = soften.Process(noise.Next()) * 0.35f *
                                                      static_cast<float>(std::exp(-t / 0.003));
                                   return (body + tick) * attack * EndTaper(t, kLength, 0.01);
                               }),
                      0.2f);
}

ClipRef Thud(uint64_t seed) {
    constexpr float kLength = 0.35f;
    Oscillator low, second;
    Noise noise(seed);
    LowPass dull(260);
    return Normalized(
        MakeClip("thud", kLength,
                 [&](double t) {
                     const float hz = Sweep(t, 120, 48, 0.12f);
                     // The second oscillator gets twice the swept pitch at every sample, so it
                     // stays an octave above through the whole drop.
                     const float tone = low.Next(hz) + 0.25f * second.Next(2 * hz);
                     const float knock =
                         dull.Process(noise.Next()) * 2.5f * static_cast<float>(std::exp(-t / 0.03));
                     const float env = Smooth(t / 0.002) * static_cast<float>(std::exp(-t / 0.09));
                     return (tone * env + knock * Smooth(t / 0.001)) * EndTaper(t, kLength, 0.05);
                 }),
        kQuietPeak);
}

ClipRef ClothWhoosh(uint64_t seed) {
    constexpr float kLength = 0.4f;
    Noise noise(seed);
    HighPass rumbleCut(250);
    // Two poles: soft cloth rather than hiss.
    LowPass air(300), air2(300);
    return Normalized(
        MakeStereoClip("whoosh", kLength,
                       [&](double t) {
                           const double x = t / kLength;
                           // Swells quickly, dies away slowly, like cloth swung past.
                           const float swell = x < 0.4 ? Smooth(x / 0.4) : 1 - Smooth((x - 0.4) / 0.6);
                           // The filters open with the swell, from 300 Hz up to 1800 Hz at its
                           // peak 0.16 s in, so the sound gets brighter as it gets louder.
                           air.SetCutoff(300 + 1500 * swell);
                           air2.SetCutoff(300 + 1500 * swell);
                           const float v = air2.Process(air.Process(rumbleCut.Process(noise.Next()))) * swell;
                           const auto side = static_cast<float>(x);
                           // Drifts from left to right: the sides start at 1 and 0.7 and end at
                           // 0.7 and 1.
                           return Stereo{v * (1 - 0.3f * side), v * (0.7f + 0.3f * side)};
                       }),
        0.22f);
}

ClipRef SuccessChime() {
    constexpr float kLength = 0.95f;
    // C5, E5, G5, C6: a major arpeggio climbing, like reaching the top.
    constexpr float kNotes[] = {523.25f, 659.26f, 783.99f, 1046.5f};
    constexpr float kPans[] = {-0.3f, -0.1f, 0.1f, 0.3f};
    constexpr double kStep = 0.09;
    Oscillator fundamental[4], overtone[4];
    return Normalized(MakeStereoClip("chime", kLength,
                                     [&](double t) {
                                         Stereo s;
                                         for (int n = 0; n < 4; ++n) {
                                             const double local = t - n * kStep;
                                             // The oscillators run from the very start, even for
                                             // notes not yet due. Skipping the calls before the
                                             // `continue` would change the phase each note enters
                                             // with; the envelope starts at 0, so no phase clicks.
                                             const float f = fundamental[n].Next(kNotes[n]);
                                             const float o = overtone[n].Next(2 * kNotes[n]);
                                             if (local < 0) continue;
                                             const float env = Smooth(local / 0.006) *
                                                               static_cast<float>(std::exp(-local / 0.22));
                                             const float v = (f + 0.18f * o) * env;
                                             // As in the mixer, panning only lowers the far side:
                                             // a pan of -0.3 leaves the left at 1 and the right at
                                             // 0.7.
                                             s.left += v * (1 - std::max(0.0f, kPans[n]));
                                             s.right += v * (1 + std::min(0.0f, kPans[n]));
                                         }
                                         const float end = EndTaper(t, kLength, 0.08);
                                         return Stereo{s.left * end, s.right * end};
                                     }),
                      kQuietPeak);
}

ClipRef FallSlide() {
    constexpr float kLength = 0.8f;
    Oscillator voice(Wave::Triangle), wobble;
    LowPass soften(1800);
    const Adsr env{0.02f, 0.12f, 0.8f, 0.2f};
    return Normalized(MakeClip("fall", kLength,
                               [&](double t) {
                                   // Swings the pitch by 1.5% either way, six times a second.
                                   const float vibrato = 1 + 0.015f * wobble.Next(6);
                                   const float v =
                                       soften.Process(voice.Next(Sweep(t, 660, 180, 0.75f) * vibrato));
                                   // Held until 0.6 s, so the 0.2 s release ends exactly with the
                                   // clip and no EndTaper is needed.
                                   return v * env.At(t, kLength - 0.2);
                               }),
                      0.22f);
}

ClipRef WindLoop(uint64_t seed) {
    constexpr float kLength = 4.0f;
    constexpr float kFade = 0.5f;
    // Different seeds give each side its own noise, which makes the wind wide.
    Noise left(seed), right(seed + 7919);
    // Two low-pass poles per side: a dark rush of air, not hiss.
    LowPass lowL(400), lowL2(400), lowR(400), lowR2(400);
    HighPass cutL(60), cutR(60);
    // Gusts repeat every 4 s (the slowest at 0.25 Hz), so the loop point falls inside one shape.
    const auto gust = [](double t, double offset) {
        // Stays between 0.1 and 1, so the cutoffs below range from 260 to 800 Hz. In 4 s the two
        // sines complete one and three whole cycles, and the cross-faded head and tail therefore
        // sit at the same gust level.
        return 0.55 + 0.3 * std::sin(2 * kPi * 0.25 * t + offset) +
               0.15 * std::sin(2 * kPi * 0.75 * t + 1.3 + offset);
    };
    auto raw = MakeStereoClip("wind", kLength + kFade, [&](double t) {
        const double gl = gust(t, 0), gr = gust(t, 0.9);
        const auto cutoffL = static_cast<float>(200 + 600 * gl), cutoffR = static_cast<float>(200 + 600 * gr);
        lowL.SetCutoff(cutoffL);
        lowL2.SetCutoff(cutoffL);
        lowR.SetCutoff(cutoffR);
        lowR2.SetCutoff(cutoffR);
        const float l = cutL.Process(lowL2.Process(lowL.Process(left.Next()))) * static_cast<float>(gl);
        const float r = cutR.Process(lowR2.Process(lowR.Process(right.Next()))) * static_cast<float>(gr);
        // Mixes a fifth of each side into the other, so the two noises don't sound fully apart.
        return Stereo{0.8f * l + 0.2f * r, 0.2f * l + 0.8f * r};
    });
    // The peak is set last, because the cross-fade can change which sample is loudest.
    return Normalized(MakeSeamless(raw, kFade), kQuietPeak);
}

} // namespace engine::synth
