/*
 * Measures the synthesised clips sample by sample: level, centring, edges, loop seams, the music's
 * bass and the pitch of the voices. It ends with how the clips are sorted into the two sound
 * libraries. All tests share one set of clips, built on first use, which OneShots and Loops divide
 * because their ends obey different rules: a one-shot must begin and end in silence, a loop must
 * run into its own start. Samples are interleaved stereo, so the helpers move in steps of two to
 * stay on one channel.
 */
#include "game/sound/LocationSoundLibrary.h"
#include "game/sound/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "game/sound/clips/SoundClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound_test {
namespace {

using engine::ClipRef;
using topout::ClipList;
using topout::clips::SoundClips;

constexpr int kRate = engine::AudioClip::kSampleRate;

const SoundClips& Clips() {
    // Built at the first call and kept until the program ends, so references into it stay valid
    // from test to test.
    static const SoundClips clips = topout::clips::BuildSoundClips();
    return clips;
}

ClipList OneShots() {
    const SoundClips& c = Clips();
    ClipList all = c.cloth;
    all.insert(all.end(), c.clicks.begin(), c.clicks.end());
    all.push_back(c.clickAlt);
    all.push_back(c.landing);
    // Both voice sets have the same five lists, so one inner loop gathers them for each.
    for (const auto* set : {&c.higher, &c.lower})
        for (const ClipList* list : {&set->easy, &set->medium, &set->hard, &set->fall, &set->success})
            all.insert(all.end(), list->begin(), list->end());
    for (const auto& place : c.places) {
        all.insert(all.end(), place.primaryNoises.begin(), place.primaryNoises.end());
        all.insert(all.end(), place.secondaryNoises.begin(), place.secondaryNoises.end());
    }
    return all;
}

// The music comes first, then two atmospheres per place: three places would give seven loops.
ClipList Loops() {
    ClipList loops{Clips().music};
    for (const auto& place : Clips().places) loops.insert(loops.end(), {place.primary, place.secondary});
    return loops;
}

// Average of one channel, 0 or 1. The clip must hold at least one frame, since the sum is divided
// by the frame count; the caller asserts that first.
double Mean(const engine::AudioClip& clip, size_t channel) {
    double sum = 0;
    for (size_t i = channel; i < clip.samples.size(); i += 2) sum += clip.samples[i];
    return sum / static_cast<double>(clip.FrameCount());
}

float LargestStep(const engine::AudioClip& clip) {
    float largest = 0;
    // The neighbour in the same channel is two samples back; one back would compare left with
    // right.
    for (size_t i = 2; i < clip.samples.size(); ++i) largest = std::max(largest, std::fabs(clip.samples[i] - clip.samples[i - 2]));
    return largest;
}

TEST(SoundClipsTest, EveryClipLeavesRoomStaysCentredAndStartsAndEndsInSilence) {
    for (const ClipList& list : {OneShots(), Loops()})
        for (const ClipRef& clip : list) {
            ASSERT_TRUE(clip);
            ASSERT_GT(clip->FrameCount(), 0u) << clip->name;
            float peak = 0;
            for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
            // At 0.3 each, three clips peaking together reach 0.9, still below full scale at 1.
            EXPECT_LE(peak, 0.3f) << clip->name << ": several sounds must fit under full scale";
            // The lower limit catches a clip that came out almost silent.
            EXPECT_GT(peak, 0.1f) << clip->name;
            for (size_t c = 0; c < 2; ++c) EXPECT_LT(std::fabs(Mean(*clip, c)), 1e-3) << clip->name << " is off centre";
        }
    for (const ClipRef& clip : OneShots()) {
        const size_t n = clip->samples.size();
        for (size_t c = 0; c < 2; ++c) {
            EXPECT_LT(std::fabs(clip->samples[c]), 2e-3f) << clip->name << " starts with a click";
            // Reads the last frame: with 200 samples these are indices 198 and 199.
            EXPECT_LT(std::fabs(clip->samples[n - 2 + c]), 2e-3f) << clip->name << " stops with a click";
        }
    }
}

TEST(SoundClipsTest, LoopsRunIntoTheirStartNoRougherThanTheSoundItself) {
    for (const ClipRef& loop : Loops()) {
        const size_t n = loop->samples.size();
        EXPECT_GE(loop->Length(), 8.0f) << loop->name << " repeats too soon";
        // The seam is the step from the last frame back to the first. It may be as large as the
        // largest step within the loop, but no larger, or it would stand out on each repeat.
        for (size_t c = 0; c < 2; ++c)
            EXPECT_LE(std::fabs(loop->samples[c] - loop->samples[n - 2 + c]), LargestStep(*loop)) << loop->name;
    }
}

// Power of one frequency over a stretch of the left channel (Goertzel).
double PowerAt(const engine::AudioClip& clip, double from, double seconds, double hz) {
    // Here w is the angle the wanted frequency turns per frame, and k is the factor that the
    // recurrence below applies to its previous value.
    const double w = 2 * 3.14159265358979 * hz / kRate, k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    // Seconds become frames here. The stretch has to lie inside the clip, as the loop indexes
    // without checking.
    const auto first = static_cast<size_t>(from * kRate), count = static_cast<size_t>(seconds * kRate);
    for (size_t i = first; i < first + count; ++i) {
        const double s = clip.samples[2 * i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Dividing by the squared count makes stretches of different length comparable: a steady tone
    // of amplitude A gives about A squared over 4.
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(count * count);
}

TEST(SoundClipsTest, TheMusicIsOverAMinuteOfChangingChords) {
    const engine::AudioClip& music = *Clips().music;
    EXPECT_GE(music.Length(), 60.0f);
    // The first bar stands on C, the second on A: the bass says so.
    constexpr double kC2 = 65.41, kA2 = 110.0, kBar = 3.0;
    // Both stretches stay inside one bar of 3 s, from 0.1 to 1.3 s and from 3.1 to 4.3 s. A factor
    // of 4 in power means twice the amplitude.
    EXPECT_GT(PowerAt(music, 0.1, 1.2, kC2), 4 * PowerAt(music, 0.1, 1.2, kA2));
    EXPECT_GT(PowerAt(music, kBar + 0.1, 1.2, kA2), 4 * PowerAt(music, kBar + 0.1, 1.2, kC2));
}

// The voice's pitch in the middle of a clip: the best-repeating period of its low end (the
// vowel's resonances filtered away first).
double Pitch(const engine::AudioClip& clip) {
    // Two filters in a row cut more steeply than one. They carry state from sample to sample, so
    // the clip has to pass through in order.
    engine::synth::LowPass a(400), b(400);
    std::vector<float> low;
    for (size_t i = 0; i < clip.FrameCount(); ++i) low.push_back(b.Process(a.Process(clip.samples[2 * i])));
    // Starts a third of the way in and spans a tenth of a second. With the longest lag added, a
    // clip needs about 0.17 s for the reads to stay inside it.
    const size_t mid = clip.FrameCount() / 3, window = kRate / 10;
    size_t bestLag = 0;
    double best = -1;
    // Lags are periods in frames, so this range looks for pitches from 600 Hz down to 70 Hz.
    for (size_t lag = kRate / 600; lag <= kRate / 70; ++lag) {
        double sum = 0;
        for (size_t i = mid; i < mid + window; ++i) sum += low[i] * low[i + lag];
        // Strictly greater, so the shorter of two equally good periods is kept.
        if (sum > best) best = sum, bestLag = lag;
    }
    return static_cast<double>(kRate) / static_cast<double>(bestLag);
}

TEST(SoundClipsTest, TheTwoVoiceSetsSpeakAtDifferentPitches) {
    const auto& high = Clips().higher;
    const auto& low = Clips().lower;
    const std::vector<std::pair<const ClipList*, const ClipList*>> voiced = {
        {&high.medium, &low.medium}, {&high.hard, &low.hard}, {&high.fall, &low.fall}, {&high.success, &low.success}};
    for (const auto& [h, l] : voiced)
        for (size_t i = 0; i < h->size(); ++i) {
            // Clips are paired by index, so each lower list needs at least as many clips as its
            // higher partner.
            const double hp = Pitch(*(*h)[i]), lp = Pitch(*(*l)[i]);
            // With the lower voice at 100 Hz, the higher one has to lie above 140 Hz.
            EXPECT_GT(hp, 1.4 * lp) << (*h)[i]->name << " " << hp << " Hz, " << (*l)[i]->name << " " << lp << " Hz";
        }
    EXPECT_EQ(high.easy.size(), 3u);
    EXPECT_EQ(low.hard.size(), 3u);
}

TEST(SoundClipsTest, TheLibrariesGetEveryListAndEveryKnownPlace) {
    topout::SoundLibrary effects;
    topout::LocationSoundLibrary places;
    for (const std::string& name : topout::clips::SoundingPlaces()) {
        topout::LocationSoundLibrary::LocationAudio entry;
        entry.locationName = name;
        places.locationAudioData.push_back(entry);
    }
    // The entries go in with nothing but a name, so the clips checked below must come from this
    // call.
    topout::clips::FillLibraries(Clips(), effects, places);
    for (const ClipList* list :
         {&effects.uiSounds_click, &effects.easyMoveSounds, &effects.easyMoveMaleSounds, &effects.mediumMoveSounds,
          &effects.mediumMoveMaleSounds, &effects.hardMoveSounds, &effects.hardMoveMaleSounds, &effects.fallSounds,
          &effects.fallMaleSounds, &effects.successSounds, &effects.successMaleSounds, &effects.landSounds,
          &effects.clothSounds})
        EXPECT_FALSE(list->empty());
    EXPECT_GE(effects.uiSounds_click.size(), 2u) << "so a click never repeats";
    EXPECT_TRUE(effects.uiSounds_success);
    EXPECT_NE(effects.easyMoveSounds, effects.easyMoveMaleSounds);
    for (const auto& entry : places.locationAudioData) {
        EXPECT_TRUE(entry.primaryAtmo && entry.secondaryAtmo) << entry.locationName;
        EXPECT_FALSE(entry.primaryNoiseClips.empty()) << entry.locationName;
    }
}

} // namespace
} // namespace sound_test
