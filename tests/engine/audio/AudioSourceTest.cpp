/*
 * Checks that an audio source's play state and the sound reaching the output agree to the sample.
 * The fixture advances a runtime by a sixtieth of a second, then renders the same length into
 * memory, so one step is 800 samples at 48000 a second. Tests mark a stream position with
 * EndFrame, act on the source, step on and read back what was heard from the mark, which must
 * therefore be taken before the step that makes the sound. The last test has no mixer and looks at
 * play state alone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/MemoryAudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/audio/AudioTestClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

using testclips::Constant;
using testclips::Ramp;

constexpr double kFrame = 1.0 / 60;

// A runtime with a mixer heard through memory, stepped the way a backend does: the frame, then
// the frame's length of sound.
class AudioSourceTest : public ::testing::Test {
protected:
    // The frame comes before its sound, so what the frame changes is heard in the 800 samples
    // rendered right after it, not one step late.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            rt.Frame(kFrame);
            out.RenderSeconds(kFrame);
        }
    }
    // The object's name matters: the test of the inactive source expects "speaker" in the logged
    // warning.
    AudioSource& NewSource(const ClipRef& clip) {
        AudioSource& s = rt.CreateObject("speaker").AddComponent<AudioSource>();
        s.clip = clip;
        return s;
    }

    // Declaration order matters: the mixer belongs to the runtime and the output is built on the
    // mixer, so the runtime must be constructed first and destroyed last.
    Runtime rt;
    Mixer& mixer = rt.EnableSound();
    MemoryAudioOutput out{mixer};
};

TEST_F(AudioSourceTest, PlaysItsClipFromTheNextSampleAtItsVolume) {
    const ClipRef clip = Ramp(2000);
    AudioSource& source = NewSource(clip);
    source.volume = 0.5f;
    Step();
    const uint64_t at = out.EndFrame();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Step();
    EXPECT_NEAR(source.time(), 800.0f / 48000, 1e-6);
    const auto heard = out.Samples(at, 800);
    // Samples come interleaved, left then right, so 800 frames give 1600 values.
    ASSERT_EQ(heard.size(), 1600u);
    for (size_t i = 0; i < heard.size(); ++i)
        ASSERT_FLOAT_EQ(heard[i], clip->Sample(i) * 0.5f) << i;
    // Three steps make 2400 samples, past the clip's 2000, so the source has ended and its time is
    // back at zero.
    Step(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayDelayedStartsExactlyThatManySamplesLater) {
    AudioSource& source = NewSource(Constant(100, 0.5f, 0.5f));
    Step(3);
    const uint64_t at = out.EndFrame();
    source.PlayDelayed(0.5f);
    // Ten steps are 8000 samples, well inside the delay of 0.5 * 48000 = 24000. The 30 that follow
    // reach 32000, so the start falls within what was rendered.
    Step(10);
    EXPECT_TRUE(source.isPlaying()); // waiting counts as playing
    EXPECT_EQ(source.time(), 0.0f);
    Step(30);
    EXPECT_EQ(out.FirstHeardFrame(at), at + 24000);
}

TEST_F(AudioSourceTest, LoopWrapsWithoutASeam) {
    const ClipRef clip = Ramp(1000);
    AudioSource& source = NewSource(clip);
    source.loop = true;
    const uint64_t at = out.EndFrame();
    source.Play();
    // Six steps are 4800 frames, or 4.8 passes of the 1000-frame clip. The index wraps at 2000
    // because a frame holds two values.
    Step(6);
    EXPECT_TRUE(source.isPlaying());
    const auto heard = out.Samples(at, 4800);
    for (size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], clip->Sample(i % 2000)) << i;
    EXPECT_NEAR(source.time(), (4800 % 1000) / 48000.0f, 1e-6);

    // Turning the loop off lets the current pass finish.
    source.loop = false;
    // The current pass has 200 frames left, so two steps more than cover it.
    Step(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeChangesGlideInsteadOfJumping) {
    AudioSource& source = NewSource(Constant(48000, 0.5f, 0.5f));
    source.Play();
    Step();
    source.volume = 0.1f;
    const uint64_t at = out.EndFrame();
    Step();
    // Reading starts one frame before the change, so a jump on the very first new sample would be
    // caught too.
    const auto heard = out.Samples(at - 1, 801);
    float step = 0;
    for (size_t i = 2; i < heard.size(); ++i)
        step = std::max(step, std::fabs(heard[i] - heard[i - 2]));
    // The limit is a full-scale gain change on a 0.5 signal spread evenly over the ramp, plus a
    // little for rounding.
    EXPECT_LE(step, 0.5f / Mixer::kRampFrames + 1e-6f);
    EXPECT_FLOAT_EQ(heard.back(), 0.05f);
    EXPECT_GT(heard[2 * 10], 0.2f); // still on its way down
}

TEST_F(AudioSourceTest, StopSilencesAndPlayRestartsFromTheBeginning) {
    AudioSource& source = NewSource(Constant(48000, 0.5f, 0.5f));
    source.Play();
    Step(5);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stop ends the play state at once but the sound fades over the ramp, so silence is only
    // required from the ramp's end.
    const uint64_t at = out.EndFrame() + Mixer::kRampFrames;
    Step(2);
    EXPECT_FALSE(out.PlayedSince(at));

    source.Play();
    Step();
    EXPECT_NEAR(source.time(), 800.0f / 48000, 1e-6);
    // Playing again while already playing starts a new voice at zero instead of moving the old
    // one, which is why two voices are counted.
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 2u); // the old one fading out under the new one
}

TEST_F(AudioSourceTest, DeactivatingDisablingOrDestroyingTheSourceStopsIt) {
    const ClipRef clip = Constant(48000, 0.5f, 0.5f);
    enum class End { Deactivate, Disable, DestroyComponent, DestroyObject };
    for (End end : {End::Deactivate, End::Disable, End::DestroyComponent, End::DestroyObject}) {
        AudioSource& source = NewSource(clip);
        source.Play();
        Step();
        GameObject& object = source.gameObject();
        // Only the first two cases ask the source itself afterwards. Once destroyed, it must not
        // be touched, so those cases are judged by the output and the voice count alone.
        switch (end) {
        case End::Deactivate:
            object.SetActive(false);
            EXPECT_FALSE(source.isPlaying());
            break;
        case End::Disable:
            source.SetEnabled(false);
            EXPECT_FALSE(source.isPlaying());
            break;
        case End::DestroyComponent:
            rt.Destroy(source);
            break;
        case End::DestroyObject:
            rt.Destroy(object);
            break;
        }
        const uint64_t at = out.EndFrame() + Mixer::kRampFrames;
        Step(2); // destroyed objects are collected in between
        EXPECT_FALSE(out.PlayedSince(at)) << static_cast<int>(end);
        EXPECT_EQ(mixer.VoiceCount(), 0u);
    }
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlayWithAWarning) {
    AudioSource& source = NewSource(Constant(100, 0.5f, 0.5f));
    source.gameObject().SetActive(false);
    ScopedLogCapture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.sink.Contains("AudioSource on speaker cannot play while it is inactive."));
}

TEST_F(AudioSourceTest, PlayOnEnableStartsWhenTheObjectComesBack) {
    // The flag is set after the component was added to an active object, so it takes switching the
    // object off and on to make it act.
    AudioSource& source = NewSource(Constant(48000, 0.5f, 0.5f));
    source.loop = true;
    source.playOnEnable = true;
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

// This is a plain test, not one on the fixture, because the fixture turns sound on and this needs
// a runtime whose mixer is null.
TEST(AudioSourceWithoutMixerTest, KeepsItsPlayStateOnTheFrameClock) {
    Runtime rt;
    ASSERT_EQ(rt.mixer(), nullptr);
    AudioSource& once = rt.CreateObject("once").AddComponent<AudioSource>();
    once.clip = Constant(48000 / 2, 0.5f, 0.5f); // half a second
    AudioSource& looped = rt.CreateObject("looped").AddComponent<AudioSource>();
    looped.clip = once.clip;
    looped.loop = true;
    AudioSource& delayed = rt.CreateObject("delayed").AddComponent<AudioSource>();
    delayed.clip = once.clip;

    once.Play();
    looped.Play();
    delayed.PlayDelayed(0.4f);
    // Twenty frames are a third of a second: less than the clip's half second and less than the
    // 0.4 second delay.
    for (int i = 0; i < 20; ++i)
        rt.Frame(kFrame);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 20 * kFrame, 1e-3);
    EXPECT_EQ(delayed.time(), 0.0f);
    // Forty frames are about 0.667 s. The single play is over, the loop is 0.167 s into its second
    // pass, and the delayed one is 0.267 s in.
    for (int i = 0; i < 20; ++i)
        rt.Frame(kFrame);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 40 * kFrame - 0.5, 1e-3);
    EXPECT_NEAR(delayed.time(), 40 * kFrame - 0.4, 1e-3);
}

} // namespace
} // namespace engine
