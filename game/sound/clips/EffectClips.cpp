/*
 * Builds short one-shot sounds from oscillators, filtered noise and decay envelopes. The clicks
 * and taps share Knock, while the cloth and the mat landing have generators of their own. A
 * generator keeps filter and oscillator state from sample to sample, so it relies on Render
 * calling it once per frame in order, and each clip starts with fresh state. Render scales the
 * result to a given peak, so levels inside a generator only set the balance between its parts.
 */
#include "game/sound/clips/EffectClips.h"

#include "game/sound/clips/ClipKit.h"

#include <string>

namespace topout::clips {

namespace {

using engine::synth::BandPass;
using engine::synth::HighPass;
using engine::synth::LowPass;
using engine::synth::Noise;
using engine::synth::Oscillator;

// Decaying partials of a struck body: frequency, level, decay in seconds.
struct Partial {
    float hz, level, decay;
};

// A knock: its partials plus a short breath of filtered noise for the strike itself.
template <size_t N>
engine::ClipRef Knock(const std::string& name, const Partial (&partials)[N], float noiseHz, double seconds,
                      float peak, uint64_t seed, float pan) {
    // One oscillator per partial, since each runs at its own pitch. The lambda holds these locals
    // by reference, which works because RenderMono runs it to the end before returning.
    Oscillator osc[N];
    Noise noise(seed);
    BandPass strike(noiseHz, 1.5f);
    return RenderMono(name, seconds, peak, pan, [&](double t) {
        float v = 0;
        for (size_t i = 0; i < N; ++i) v += osc[i].Next(partials[i].hz) * partials[i].level * Pluck(t, 0.0006, partials[i].decay);
        v += strike.Process(noise.Next()) * 0.8f * Pluck(t, 0.0003, 0.004);
        return v;
    });
}

} // namespace

ClipList ClothRustles() {
    ClipList rustles;
    static constexpr double kLength[] = {0.34, 0.4, 0.3, 0.44};
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        // Seeds start at 1, hence the - 1; another rustle needs another length in the table.
        const double length = kLength[seed - 1];
        Noise noise(seed * 101), grains(seed * 977);
        HighPass cutLow(300);
        LowPass body(1400), body2(1400);
        BandPass crinkle(2600 + 300 * static_cast<float>(seed), 1.2f);
        LowPass soften(5000), soften2(5000);
        float catchLevel = 0, grain = 0;
        rustles.push_back(Render("cloth_" + std::to_string(seed), length, 0.2f, [&](double t) {
            // Progress from 0 to 1, so every length gets the same shape: at 0.4 s the swell peaks
            // at 0.14 s, where both branches give 1.
            const double x = t / length;
            // Swells as the limb swings, then settles.
            const float swell = x < 0.35 ? Smooth(x / 0.35) : 1 - Smooth((x - 0.35) / 0.65);
            // Fabric catching: little bursts here and there, more of them at the swell.
            // Each catch swells in over a millisecond or so: a crackle, not a click.
            if (grains.Next() > 1 - 0.0016f * (0.3f + swell)) catchLevel = 1;
            // Fades with a constant of about 285 samples (1 / 0.0035); grain follows it over about
            // 50, which rounds off the jump to 1.
            catchLevel *= 0.9965f;
            grain += 0.02f * (catchLevel - grain);
            const float n = noise.Next();
            const float soft = body2.Process(body.Process(cutLow.Process(n))) * swell * 2.2f;
            const float crisp = soften2.Process(soften.Process(crinkle.Process(n))) * grain * (0.25f + 0.75f * swell) * 0.7f;
            const float v = soft + crisp;
            return Stereo{v * (1.05f - 0.1f * static_cast<float>(x)), v * (0.95f + 0.1f * static_cast<float>(x))};
        }));
    }
    return rustles;
}

ClipList WoodClicks() {
    ClipList clicks;
    static constexpr float kPitch[] = {1.0f, 1.09f, 0.93f};
    for (int i = 0; i < 3; ++i) {
        // Scales partials and strike noise together but not the decays: 1.09 moves 640 Hz to about
        // 698.
        const float p = kPitch[i];
        const Partial wood[] = {{640 * p, 1.0f, 0.018f}, {1710 * p, 0.45f, 0.008f}, {3130 * p, 0.18f, 0.004f}};
        clicks.push_back(Knock("click_" + std::to_string(i + 1), wood, 2200 * p, 0.09, 0.2f, 7 + i, 0));
    }
    return clicks;
}

engine::ClipRef BrightClick() {
    const Partial first[] = {{1180, 1.0f, 0.03f}, {2950, 0.35f, 0.012f}, {4720, 0.12f, 0.006f}};
    const Partial second[] = {{1570, 1.0f, 0.06f}, {3930, 0.3f, 0.02f}, {6280, 0.08f, 0.008f}};
    // Both taps are rendered to a peak of 1, so the mix gains alone set their balance.
    const engine::ClipRef a = Knock("tap_a", first, 3500, 0.1, 1, 3, -0.15f);
    const engine::ClipRef b = Knock("tap_b", second, 4200, 0.22, 1, 5, 0.15f);
    return engine::synth::Normalized(engine::synth::Mix("click_alt", {{a, 0, 0.8f}, {b, 0.07f, 1}}), 0.22f);
}

engine::ClipRef MatLanding() {
    Oscillator low, second;
    Noise noise(19);
    LowPass dull(320), dull2(320);
    HighPass cut(30);
    return RenderMono("mat_landing", 0.5, 0.26f, 0, [&](double t) {
        // One swept pitch drives both oscillators, keeping the second an octave above as it falls.
        const float hz = engine::synth::Sweep(t, 95, 42, 0.15f);
        const float thump = (low.Next(hz) + 0.2f * second.Next(2 * hz)) * Pluck(t, 0.003, 0.09);
        // The air pushed out of the foam.
        const float whump = dull2.Process(dull.Process(noise.Next())) * 3.0f * Pluck(t, 0.004, 0.07);
        return cut.Process(thump + whump);
    });
}

} // namespace topout::clips
