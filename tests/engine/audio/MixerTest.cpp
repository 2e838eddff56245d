/*
 * Checks the mixer by rendering blocks of interleaved stereo and comparing them with the clips
 * that went in. Voices are started through PlayOneShot, and time passes only when a block is
 * rendered, so the tests control exactly where a start, an end or a fade falls. Glides are checked
 * by the largest step between neighbouring samples, which a sudden change of gain would exceed.
 * The last two tests cover the memory output, which drives the mixer and keeps a limited stretch
 * of the sound.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/MemoryAudioOutput.h"
#include "tests/engine/audio/AudioTestClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

using testclips::Constant;
using testclips::Ramp;

std::vector<float> Render(Mixer& mixer, size_t frames) {
    std::vector<float> out(2 * frames, 123.0f); // Render must overwrite, not add
    mixer.Render(out.data(), frames);
    return out;
}

// Compares values two apart, since neighbours in the buffer belong to different channels. Only
// steps within the given block count; the one from the block before is not seen.
float LargestStep(const std::vector<float>& s) {
    float step = 0;
    for (size_t i = 2; i < s.size(); ++i)
        step = std::max(step, std::fabs(s[i] - s[i - 2]));
    return step;
}

TEST(MixerTest, SilentWithoutVoicesAndCountsThePosition) {
    Mixer mixer;
    for (float s : Render(mixer, 500))
        EXPECT_EQ(s, 0.0f);
    Render(mixer, 300);
    // Silence counts as well: 500 + 300 frames.
    EXPECT_EQ(mixer.Position(), 800u);
}

TEST(MixerTest, VolumeAndPanScaleTheClipsOwnSamples) {
    struct Case {
        float volume, pan, left, right;
    };
    // Pan turns down the side it moves away from and leaves the other alone: at 0.5 the left is
    // halved and the right stays whole. Volume then scales both, so 0.5 with pan -0.5 gives 0.5
    // and 0.25.
    const Case cases[] = {
        {1, 0, 1, 1},       {0.5f, 0, 0.5f, 0.5f},      {1, -1, 1, 0},
        {1, 0.5f, 0.5f, 1}, {0.5f, -0.5f, 0.5f, 0.25f}, {2, 0, 1, 1}, // volume is 0..1
    };
    const ClipRef clip = Ramp(400);
    for (const Case& c : cases) {
        // A new mixer for each case, so no earlier voice adds to the sum.
        Mixer mixer;
        mixer.PlayOneShot(clip, c.volume, c.pan);
        const auto out = Render(mixer, 400);
        for (size_t i = 0; i < 400; ++i) {
            ASSERT_FLOAT_EQ(out[2 * i], clip->Sample(2 * i) * c.left)
                << c.volume << " " << c.pan << " @" << i;
            ASSERT_FLOAT_EQ(out[2 * i + 1], clip->Sample(2 * i + 1) * c.right) << c.volume << " " << c.pan;
        }
    }
}

TEST(MixerTest, OneShotEndsAfterItsClipAndLeavesSilence) {
    Mixer mixer;
    const ClipRef clip = Ramp(1000);
    const auto id = mixer.PlayOneShot(clip);
    const auto first = Render(mixer, 800);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_NEAR(mixer.Time(id), 800.0f / 48000, 1e-6);
    // The clip has 200 frames left, so its last one, 999, is frame 199 of this block and the rest
    // must be exactly zero.
    const auto second = Render(mixer, 800);
    EXPECT_FLOAT_EQ(second[2 * 199], clip->Sample(2 * 999));
    for (size_t i = 2 * 200; i < second.size(); ++i)
        ASSERT_EQ(second[i], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(MixerTest, DelayedStartLandsOnTheExactFrameWhateverTheBlockSizes) {
    Mixer mixer;
    Render(mixer, 123); // the call comes mid-stream
    mixer.PlayOneShot(Constant(10, 0.5f, 0.5f), 1, 0, 0.5);
    std::vector<float> stream; // from the call on
    // The uneven sizes make the start fall inside a block. One round is 5230 frames; in the fifth
    // round the 4096 block begins at 22054, so frame 24000 lies 1946 frames into it.
    const size_t blocks[] = {333, 800, 1, 4096};
    for (size_t k = 0; stream.size() / 2 < 30000; ++k) {
        const auto part = Render(mixer, blocks[k % 4]);
        stream.insert(stream.end(), part.begin(), part.end());
    }
    size_t first = 0;
    while (first < stream.size() / 2 && stream[2 * first] == 0)
        ++first;
    // Counted from the call, not from the mixer's start, so the 123 frames already rendered do not
    // shorten the delay.
    EXPECT_EQ(first, 24000u);
    EXPECT_EQ(stream[2 * (first + 9)], 0.5f);
    EXPECT_EQ(stream[2 * (first + 10)], 0.0f);
}

TEST(MixerTest, StopFadesOutWithinTheRampWithoutAJump) {
    Mixer mixer;
    const auto id = mixer.PlayOneShot(Constant(48000, 0.5f, 0.5f));
    Render(mixer, 100);
    mixer.Stop(id);
    // The voice stops counting as playing at once, though it still sounds while it fades.
    EXPECT_FALSE(mixer.IsPlaying(id));
    const auto out = Render(mixer, 800);
    EXPECT_LE(LargestStep(out), 0.5f / Mixer::kRampFrames + 1e-6f);
    for (size_t i = 2 * Mixer::kRampFrames; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(MixerTest, StoppingAVoiceThatHasNotStartedDropsIt) {
    Mixer mixer;
    // The delay is 480 frames, so the 1000 rendered below would include the whole clip if it had
    // not been dropped.
    const auto id = mixer.PlayOneShot(Constant(100, 0.5f, 0.5f), 1, 0, 0.01);
    mixer.Stop(id);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    for (float s : Render(mixer, 1000))
        ASSERT_EQ(s, 0.0f);
}

TEST(MixerTest, VoicesSumAndTheLimiterKeepsLoudSumsInRange) {
    Mixer mixer;
    mixer.PlayOneShot(Constant(100, 0.3f, 0.1f));
    mixer.PlayOneShot(Constant(100, 0.2f, -0.4f));
    auto out = Render(mixer, 100);
    // Clips are kept in 16 bits.
    EXPECT_NEAR(out[0], 0.5f, 1e-4f);
    EXPECT_NEAR(out[1], -0.3f, 1e-4f);

    // The first two voices ended with the block above, so only these sum, to about 1.4. The
    // limiter must bring that between the knee and one, alike for both signs.
    for (int i = 0; i < 2; ++i)
        mixer.PlayOneShot(Constant(100, 0.7f, -0.7f));
    out = Render(mixer, 100);
    EXPECT_GT(out[0], Mixer::kKnee);
    EXPECT_LT(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -out[0]);

    // Sixteen full-scale voices sum to about 16, far past anything the output may carry.
    for (int i = 0; i < 16; ++i)
        mixer.PlayOneShot(Constant(100, 1, -1));
    for (float s : Render(mixer, 100))
        ASSERT_LE(std::fabs(s), 1.0f);
}

TEST(MixerTest, SoftClipIsLinearBelowTheKneeThenBendsSmoothlyUnderOne) {
    EXPECT_EQ(Mixer::SoftClip(0.5f), 0.5f);
    EXPECT_EQ(Mixer::SoftClip(-Mixer::kKnee), -Mixer::kKnee);
    float last = 0;
    for (float x = 0; x < 20; x += 0.001f) {
        const float y = Mixer::SoftClip(x);
        ASSERT_GE(y, last) << x;
        // Inputs are 0.001 apart, so this holds the slope to about one; the extra 0.0001 leaves
        // room for float rounding.
        ASSERT_LE(y - last, 0.0011f) << x; // no corner or step at the knee
        ASSERT_LE(y, 1.0f);
        ASSERT_EQ(Mixer::SoftClip(-x), -y);
        last = y;
    }
    EXPECT_GT(Mixer::SoftClip(3), 0.99f);
}

TEST(MixerTest, MasterVolumeAndMuteGlideToTheirLevel) {
    Mixer mixer;
    mixer.PlayOneShot(Constant(48000, 0.5f, 0.5f));
    // The voice must already be sounding, so that the change of master volume has something to
    // glide on.
    Render(mixer, 10);
    mixer.SetMasterVolume(0.5f);
    auto out = Render(mixer, 800);
    EXPECT_LE(LargestStep(out), 0.5f / Mixer::kRampFrames + 1e-6f);
    EXPECT_FLOAT_EQ(out[2 * 799], 0.25f);

    mixer.SetMuted(true);
    out = Render(mixer, 800);
    EXPECT_LE(LargestStep(out), 0.5f / Mixer::kRampFrames + 1e-6f);
    EXPECT_EQ(out[2 * 799], 0.0f);
    // Muting leaves the master volume as it was, so the level comes back to 0.5 * 0.5 = 0.25 and
    // not to the clip's full 0.5.
    mixer.SetMuted(false);
    out = Render(mixer, 800);
    EXPECT_FLOAT_EQ(out[2 * 799], 0.25f);
}

TEST(MixerTest, EmptyOrMissingClipsStartNothing) {
    Mixer mixer;
    // An id of 0 means no voice was started, and asking whether it plays is allowed.
    EXPECT_EQ(mixer.PlayOneShot(nullptr), 0u);
    EXPECT_EQ(mixer.PlayOneShot(std::make_shared<AudioClip>()), 0u);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(MemoryAudioOutputTest, FramesOfASixtiethRenderEightHundredSamplesEach) {
    Mixer mixer;
    MemoryAudioOutput out(mixer);
    for (int i = 0; i < 60; ++i) {
        const uint64_t before = out.EndFrame();
        out.RenderSeconds(1.0 / 60);
        ASSERT_EQ(out.EndFrame() - before, 800u);
    }
    EXPECT_EQ(mixer.Position(), 48000u);
    // A step here is 333.33 samples, so the fraction has to be carried over. Dropping it each time
    // would lose about 333 samples over the 1000 steps, far beyond the tolerance of one.
    for (int i = 0; i < 1000; ++i)
        out.RenderSeconds(1.0 / 144);
    EXPECT_NEAR(static_cast<double>(mixer.Position()), 48000 + 1000 * 48000.0 / 144, 1);
}

TEST(MemoryAudioOutputTest, KeepsTheLastSecondsAndRemembersWhatWasHeard) {
    Mixer mixer;
    MemoryAudioOutput out(mixer, 1.0);
    out.Render(1000);
    EXPECT_FALSE(out.PlayedSince(0));
    mixer.PlayOneShot(Constant(200, 0.5f, -0.75f));
    // The clip fills frames 1000 to 1199 and the stream now ends at 97000, so the one second kept
    // begins at 49000.
    out.Render(48000 * 2);

    EXPECT_EQ(out.FirstKeptFrame(), out.EndFrame() - 48000);
    // Counted per channel: 200 frames of two values. The peak goes by magnitude, so the right
    // channel's -0.75 sets it.
    EXPECT_EQ(out.NonSilentSamples(), 400u);
    EXPECT_FLOAT_EQ(out.Peak(), 0.75f);
    // The sound itself has left the kept window, but not the record of it.
    EXPECT_TRUE(out.PlayedSince(1000));
    EXPECT_TRUE(out.PlayedSince(1199));
    EXPECT_FALSE(out.PlayedSince(1200));
    // Unlike the overall peak, this one looks only at the kept window, which by now is silent.
    EXPECT_EQ(out.PeakSince(0), 0.0f);

    const uint64_t at = out.EndFrame();
    mixer.PlayOneShot(Constant(50, 0.25f, 0.25f), 1, 0, 100.0 / 48000);
    out.Render(800);
    EXPECT_EQ(out.FirstHeardFrame(at), at + 100);
    EXPECT_FLOAT_EQ(out.PeakSince(at), 0.25f);
    // The sound starts at frame 100 after the mark, so four frames from 98 are two silent and two
    // sounding.
    const auto samples = out.Samples(at + 98, 4);
    EXPECT_EQ(samples, (std::vector<float>{0, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(out.Samples(0, 10).size(), 0u); // long gone
}

} // namespace
} // namespace engine
