/*
 * Checks the sound synthesis from the finished game sounds down to the parts they can be built
 * from. The first tests make whole clips and look at their level, their edges and whether they
 * come out the same twice. The later ones measure oscillators, envelopes, filters and sweeps
 * against values worked out by hand, then join and mix small clips. Clips store 16-bit samples, so
 * their values are compared with a small tolerance, while the clips' stored data is compared
 * exactly.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::synth {
namespace {

// Pairs a maker with the name its clip must carry. The maker is a plain function pointer, so only
// lambdas without captures fit.
struct Named {
    std::string name;
    ClipRef (*make)();
};

// The name "wind" also picks the rules in the test below: it is the loop, so it has a fixed length
// and no need to start and end at rest.
const Named kGameSounds[] = {
    {"click", [] { return SoftClick(); }},    {"thud", [] { return Thud(); }},
    {"whoosh", [] { return ClothWhoosh(); }}, {"chime", [] { return SuccessChime(); }},
    {"fall", [] { return FallSlide(); }},     {"wind", [] { return WindLoop(); }},
};

// Stored in 16 bits: a value comes back within this of what was made.
constexpr float kStep = 1e-4f;

float Peak(const AudioClip& clip) {
    float p = 0;
    for (float s : clip.Samples())
        p = std::max(p, std::fabs(s));
    return p;
}

float LargestStep(const AudioClip& clip) {
    float step = 0;
    const std::vector<float> s = clip.Samples();
    // Two apart is the same channel one frame earlier.
    for (size_t i = 2; i < s.size(); ++i)
        step = std::max(step, std::fabs(s[i] - s[i - 2]));
    return step;
}

TEST(SynthTest, GameSoundsAreRepeatableQuietAndShort) {
    for (const Named& sound : kGameSounds) {
        SCOPED_TRACE(sound.name);
        const ClipRef a = sound.make();
        const ClipRef b = sound.make();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->name, sound.name);
        // Made twice and compared sample for sample, so any noise in a sound has to come from a
        // fixed seed.
        EXPECT_EQ(a->pcm, b->pcm);
        const std::vector<float> s = a->Samples();
        // Made around -12 dBFS: audible, with room for several at once.
        EXPECT_GT(Peak(*a), 0.15f);
        EXPECT_LE(Peak(*a), kQuietPeak + kStep);
        if (sound.name == "wind") {
            EXPECT_EQ(a->FrameCount(), 4u * kRate);
        } else {
            EXPECT_LT(a->Length(), 1.0f);
            // Begins and ends at rest, so neither edge clicks.
            EXPECT_LT(std::fabs(s.front()), 0.02f);
            // The last two values are the right and left of the final frame, so both channels must
            // have died away.
            EXPECT_LT(std::fabs(s.back()), 0.002f);
            EXPECT_LT(std::fabs(s[s.size() - 2]), 0.002f);
        }
    }
}

TEST(SynthTest, WindLoopPointIsNoRougherThanTheSoundItself) {
    const ClipRef wind = WindLoop();
    const std::vector<float> s = wind->Samples();
    const size_t n = s.size();
    // Looping puts the first frame right after the last. That step may be no larger than the
    // largest one inside the clip, or the seam could stand out.
    for (size_t c = 0; c < 2; ++c)
        EXPECT_LE(std::fabs(s[c] - s[n - 2 + c]), LargestStep(*wind));
    // and both channels carry sound of their own
    EXPECT_EQ(wind->channels, 2);
    // The left and right of frame 500.
    EXPECT_NE(s[1000], s[1001]);
}

TEST(SynthTest, SeedsGiveVariantsOfTheSameSound) {
    EXPECT_NE(ClothWhoosh(1)->pcm, ClothWhoosh(2)->pcm);
    EXPECT_EQ(ClothWhoosh(2)->pcm, ClothWhoosh(2)->pcm);
    EXPECT_EQ(ClothWhoosh(1)->FrameCount(), ClothWhoosh(2)->FrameCount());
}

TEST(SynthTest, OscillatorsKeepTheirPitchAndRange) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        Oscillator osc(wave);
        // One second at 440 Hz crosses zero twice a cycle, which makes 880. The tolerance of two
        // covers crossings at the very start or end.
        int crossings = 0;
        float last = osc.Next(440), peak = std::fabs(last);
        for (int i = 1; i < kRate; ++i) {
            const float v = osc.Next(440);
            if ((v >= 0) != (last >= 0)) ++crossings;
            peak = std::max(peak, std::fabs(v));
            last = v;
        }
        EXPECT_NEAR(crossings, 880, 2) << static_cast<int>(wave);
        EXPECT_GT(peak, 0.97f); // the band-limited saw rounds off the top of its ramp
        EXPECT_LT(peak, 1.2f); // the band-limited square overshoots its edges a little
    }
}

TEST(SynthTest, EnvelopeRisesFallsToSustainAndReleasesToNothing) {
    // Attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The second argument of At is
    // how long the note is held before the release.
    const Adsr env{0.01f, 0.1f, 0.5f, 0.2f};
    EXPECT_EQ(env.At(0, 1), 0.0f);
    EXPECT_NEAR(env.At(0.005, 1), 0.5f, 1e-3);
    EXPECT_NEAR(env.At(0.01, 1), 1.0f, 1e-3);
    EXPECT_NEAR(env.At(0.11, 1), 0.5f, 0.01);
    EXPECT_NEAR(env.At(0.9, 1), 0.5f, 1e-4);
    // Halfway through the release, so half of the sustain level is left: 0.5 * 0.5.
    EXPECT_NEAR(env.At(1.1, 1), 0.25f, 1e-3);
    EXPECT_EQ(env.At(1.2, 1), 0.0f);
    // Let go during the attack: the release starts from where the level was.
    EXPECT_NEAR(env.At(0.105, 0.005), 0.25f, 1e-3);
}

TEST(SynthTest, FiltersPassTheirSideOfTheCutoff) {
    // The filter is taken by value, so each measurement starts with its own state. The first tenth
    // of a second is left out of the sum to let the filter settle.
    const auto rms = [](auto filter, float hz) {
        Oscillator osc;
        double sum = 0;
        for (int i = 0; i < kRate; ++i) {
            const float v = filter.Process(osc.Next(hz));
            if (i > kRate / 10) sum += v * v;
        }
        return std::sqrt(sum / (kRate - kRate / 10));
    };
    // The level of a full-scale sine, about 0.707, which the limits below are fractions of.
    const double full = std::sqrt(0.5);
    EXPECT_GT(rms(LowPass(500), 50), 0.95 * full);
    EXPECT_LT(rms(LowPass(500), 8000), 0.1 * full);
    EXPECT_GT(rms(HighPass(500), 8000), 0.95 * full);
    EXPECT_LT(rms(HighPass(500), 50), 0.15 * full);
    EXPECT_GT(rms(BandPass(1000, 4), 1000), 0.95 * full);
    // This and the next lie two octaves either side of the centre, so both slopes are checked.
    EXPECT_LT(rms(BandPass(1000, 4), 250), 0.1 * full);
    EXPECT_LT(rms(BandPass(1000, 4), 4000), 0.1 * full);
}

TEST(SynthTest, SweepGlidesEvenlyInPitch) {
    EXPECT_EQ(Sweep(0, 800, 200, 1), 800.0f);
    // An even glide in hertz would give 500 here; equal ratios give the square root of 800 * 200,
    // which is 400.
    EXPECT_NEAR(Sweep(0.5, 800, 200, 1), 400.0f, 1e-3); // halfway in pitch is an octave down
    // Past its end the sweep holds the final pitch.
    EXPECT_EQ(Sweep(2, 800, 200, 1), 200.0f);
}

TEST(SynthTest, ClipsCombine) {
    const ClipRef a = MakeClip("a", 0.01f, [](double) { return 0.5f; });
    const ClipRef b = MakeStereoClip("b", 0.005f, [](double) { return Stereo{0.25f, -0.25f}; });
    EXPECT_EQ(a->FrameCount(), 480u);
    // A value of 3 is cut to full scale when stored and does not wrap around.
    EXPECT_NEAR(MakeClip("loud", 0.001f, [](double) { return 3.0f; })->Sample(0), 1.0f, kStep);
    // The same on both sides: kept once.
    EXPECT_EQ(a->channels, 1);
    EXPECT_EQ(a->pcm.size(), 480u);
    EXPECT_EQ(b->channels, 2);

    const ClipRef joined = Concat("ab", {a, b});
    EXPECT_EQ(joined->FrameCount(), 720u);
    // Frame 480 is the first of the second clip, and the odd index is its right channel.
    EXPECT_NEAR(joined->Sample(2 * 480 + 1), -0.25f, kStep);

    // The second clip starts at 0.008 s, frame 384, with a gain of 2. The two overlap up to frame
    // 480, and the mix lasts until the later one ends at 624.
    const ClipRef mixed = Mix("mix", {{a, 0, 1}, {b, 0.008f, 2}});
    EXPECT_EQ(mixed->FrameCount(), 384u + 240u);
    EXPECT_NEAR(mixed->Sample(2 * 100), 0.5f, kStep);
    EXPECT_NEAR(mixed->Sample(2 * 400), 1.0f, kStep);     // 0.5 + 2 * 0.25
    EXPECT_NEAR(mixed->Sample(2 * 400 + 1), 0.0f, kStep); // 0.5 - 2 * 0.25
    EXPECT_NEAR(mixed->Sample(2 * 600), 0.5f, kStep);     // b alone

    EXPECT_NEAR(Peak(*Normalized(joined, 0.25f)), 0.25f, kStep);
    // Silence has no peak to scale by, so it must come back as silence.
    const ClipRef silent = MakeClip("quiet", 0.01f, [](double) { return 0.0f; });
    EXPECT_EQ(Peak(*Normalized(silent)), 0.0f);
}

} // namespace
} // namespace engine::synth
