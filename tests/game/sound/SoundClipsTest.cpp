/*
 * Listens to the game's synthesised clips by measuring their samples, then checks how they are
 * handed to the sound libraries. One shared set of clips is made on first use and sorted into
 * one-shots and loops, with the music kept apart because it is made as it plays. Helpers turn a
 * clip into interleaved stereo and measure its mean, its steps, its power at a frequency or its
 * pitch. The tests hold these against limits for level, seams, chords, voices and memory, and one
 * builds places in slices to compare them with the shared set.
 */
#include "game/sound/LocationSoundLibrary.h"
#include "game/sound/SoundLibrary.h"
#include "engine/audio/Synth.h"
#include "game/sound/clips/AmbienceClips.h"
#include "game/sound/clips/SoundClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sound_test {
namespace {

using engine::ClipRef;
using topout::ClipList;

// Frames per second; every conversion from seconds to frames or from a lag to a frequency goes
// through it.
constexpr int kRate = engine::AudioClip::kSampleRate;

// The member initialisers make the first sounds and the voices before the constructor body adds
// each sounding place in turn.
struct AllClips {
    topout::clips::FirstSounds first = topout::clips::MakeFirstSounds();
    topout::clips::Voices voices = topout::clips::MakeVoices();
    std::vector<topout::clips::PlaceSounds> places;
    AllClips() {
        for (const std::string& place : topout::clips::SoundingPlaces())
            places.push_back(topout::clips::MakePlaceSounds(place));
    }
};

// The function's static is built by the first call and reused by later ones, so the synthesis is
// paid for once per run. It is const because the tests share it: one that changed a clip would
// alter what the next one measures.
const AllClips& Clips() {
    static const AllClips clips;
    return clips;
}

// Gathers the clips that play once and stop. The loops and the music are left out on purpose,
// since they need not begin or end in silence; a test that wants them adds them itself.
ClipList OneShots() {
    const AllClips& c = Clips();
    ClipList all = c.first.cloth;
    all.insert(all.end(), c.first.clicks.begin(), c.first.clicks.end());
    all.push_back(c.first.clickAlt);
    all.push_back(c.first.landing);
    for (const auto* set : {&c.voices.higher, &c.voices.lower})
        for (const ClipList* list : {&set->easy, &set->medium, &set->hard, &set->fall, &set->success})
            all.insert(all.end(), list->begin(), list->end());
    for (const auto& place : c.places) {
        all.insert(all.end(), place.primaryNoises.begin(), place.primaryNoises.end());
        all.insert(all.end(), place.secondaryNoises.begin(), place.secondaryNoises.end());
    }
    return all;
}

// Two clips for each place, the primary and then the secondary.
ClipList Loops() {
    ClipList loops;
    for (const auto& place : Clips().places) loops.insert(loops.end(), {place.primary, place.secondary});
    return loops;
}

// What a clip sounds like, interleaved stereo: its samples, or for one made as it plays, what
// its maker makes of its first `seconds`.
std::vector<float> Heard(const engine::AudioClip& clip, double seconds = 0) {
    // A clip with stored samples comes back whole and once through; `seconds` counts only for one
    // with a maker.
    if (!clip.maker) return clip.Samples();
    // Two floats a frame. With the default of 0 seconds a clip with a maker gives an empty result,
    // so its callers must pass a length.
    std::vector<float> out(2 * static_cast<size_t>(seconds * kRate));
    // In blocks the size a frame mixes, as the mixer asks for them.
    auto maker = clip.maker();
    // `at` counts frames, so the offset into `out` is doubled. The last block is cut to what
    // remains: 2000 frames are asked for as 800, 800 and 400.
    for (size_t at = 0; at < out.size() / 2; at += 800) maker->Make(out.data() + 2 * at, std::min<size_t>(800, out.size() / 2 - at));
    return out;
}

// Averages one side only: channel 0 takes the even samples, channel 1 the odd ones. There must be
// at least one frame, or the division is by zero.
double Mean(const std::vector<float>& s, size_t channel) {
    double sum = 0;
    for (size_t i = channel; i < s.size(); i += 2) sum += s[i];
    return sum / static_cast<double>(s.size() / 2);
}

// Compares each sample with the one two places back, which is the same side one frame earlier;
// neighbours in the array would compare left with right. Fewer than two frames give 0.
float LargestStep(const std::vector<float>& s) {
    float largest = 0;
    for (size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 2]));
    return largest;
}

TEST(SoundClipsTest, EveryClipLeavesRoomStaysCentredAndStartsAndEndsInSilence) {
    ClipList all = OneShots();
    const ClipList loops = Loops();
    all.insert(all.end(), loops.begin(), loops.end());
    all.push_back(Clips().first.music);
    for (const ClipRef& clip : all) {
        // These two stop the whole test, because the lines below read through the pointer and
        // divide by the frame count.
        ASSERT_TRUE(clip);
        ASSERT_GT(clip->FrameCount(), 0u) << clip->name;
        // The music is heard round twice: its second time begins with the first's echoes.
        const std::vector<float> s = Heard(*clip, 2 * clip->Length());
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        // At 0.3 each, three clips peaking at the same moment reach 0.9, still below 1.
        EXPECT_LE(peak, 0.3f + 1e-4f) << clip->name << ": several sounds must fit under full scale";
        EXPECT_GT(peak, 0.1f) << clip->name;
        // Each side is averaged by itself, so an offset up on the left and down on the right
        // cannot cancel out.
        for (size_t c = 0; c < 2; ++c) EXPECT_LT(std::fabs(Mean(s, c)), 1e-3) << clip->name << " is off centre";
    }
    // Only the one-shots are held to this: a loop is joined to its own start instead. The last
    // frame sits at n - 2 and n - 1, left then right.
    for (const ClipRef& clip : OneShots()) {
        const std::vector<float> s = clip->Samples();
        const size_t n = s.size();
        for (size_t c = 0; c < 2; ++c) {
            EXPECT_LT(std::fabs(s[c]), 2e-3f) << clip->name << " starts with a click";
            EXPECT_LT(std::fabs(s[n - 2 + c]), 2e-3f) << clip->name << " stops with a click";
        }
    }
}

TEST(SoundClipsTest, LoopsRunIntoTheirStartNoRougherThanTheSoundItself) {
    for (const ClipRef& loop : Loops()) {
        const std::vector<float> s = loop->Samples();
        const size_t n = s.size();
        EXPECT_GE(loop->Length(), 8.0f) << loop->name << " repeats too soon";
        // The jump from the last frame back to the first is heard at every repeat. It may be as
        // large as the biggest step within the loop, so a noisy loop is allowed a rougher seam
        // than a smooth one.
        for (size_t c = 0; c < 2; ++c) EXPECT_LE(std::fabs(s[c] - s[n - 2 + c]), LargestStep(s)) << loop->name;
    }
    // The music goes on round its score: the frame after its end is its next frame.
    const engine::AudioClip& music = *Clips().first.music;
    const std::vector<float> twice = Heard(music, 2 * music.Length());
    const std::vector<float> seam(twice.begin() + static_cast<std::ptrdiff_t>(2 * music.FrameCount() - 200),
                                  twice.begin() + static_cast<std::ptrdiff_t>(2 * music.FrameCount() + 200));
    EXPECT_LE(LargestStep(seam), LargestStep(twice));
}

// Power of one frequency over a stretch of the left channel (Goertzel).
double PowerAt(const std::vector<float>& samples, double from, double seconds, double hz) {
    // `w` is how far the wanted frequency turns in one frame, in radians; `k` is the only form of
    // it the recurrence needs.
    const double w = 2 * 3.14159265358979 * hz / kRate, k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    const auto first = static_cast<size_t>(from * kRate), count = static_cast<size_t>(seconds * kRate);
    for (size_t i = first; i < first + count; ++i) {
        // Each new state takes the sample plus the two states before it, so energy at `hz` builds
        // up while other frequencies largely cancel. The stretch must lie inside `samples`;
        // nothing here checks it.
        const double s = samples[2 * i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Dividing by the count squared makes the result independent of the stretch's length: a steady
    // sine of amplitude A gives about A * A / 4.
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(count * count);
}

TEST(SoundClipsTest, TheMusicIsOverAMinuteOfChangingChords) {
    const engine::AudioClip& music = *Clips().first.music;
    EXPECT_GE(music.Length(), 60.0f);
    // Nothing of it is kept: it is made as it plays.
    EXPECT_TRUE(music.pcm.empty());
    const std::vector<float> heard = Heard(music, 8);
    // The first bar stands on C, the second on A: the bass says so.
    constexpr double kC2 = 65.41, kA2 = 110.0, kBar = 3.0;
    // Starting 0.1 s into the bar passes over the change of chord. Four times the power is twice
    // the amplitude, so the expected bass note has to stand out clearly.
    EXPECT_GT(PowerAt(heard, 0.1, 1.2, kC2), 4 * PowerAt(heard, 0.1, 1.2, kA2));
    EXPECT_GT(PowerAt(heard, kBar + 0.1, 1.2, kA2), 4 * PowerAt(heard, kBar + 0.1, 1.2, kC2));
}

// The voice's pitch in the middle of a clip: the best-repeating period of its low end (the
// vowel's resonances filtered away first).
double Pitch(const engine::AudioClip& clip) {
    // Two filters in a row cut the upper range more steeply than one would.
    engine::synth::LowPass a(400), b(400);
    std::vector<float> low;
    for (size_t i = 0; i < clip.FrameCount(); ++i) low.push_back(b.Process(a.Process(clip.Sample(2 * i))));
    // The window starts a third of the way in and lasts a tenth of a second. The longest lag reads
    // 1/70 s beyond it, so a clip needs roughly 0.17 s to stay in range.
    const size_t mid = clip.FrameCount() / 3, window = kRate / 10;
    size_t bestLag = 0;
    double best = -1;
    // The lags run from the period of 600 Hz up to that of 70 Hz, which bounds the answer. A lag
    // of kRate / 200 would mean 200 Hz.
    for (size_t lag = kRate / 600; lag <= kRate / 70; ++lag) {
        double sum = 0;
        for (size_t i = mid; i < mid + window; ++i) sum += low[i] * low[i + lag];
        // Strictly greater, so of two equally good lags the shorter one, the higher pitch, is
        // kept.
        if (sum > best) best = sum, bestLag = lag;
    }
    return static_cast<double>(kRate) / static_cast<double>(bestLag);
}

TEST(SoundClipsTest, TheTwoVoiceSetsSpeakAtDifferentPitches) {
    const auto& high = Clips().voices.higher;
    const auto& low = Clips().voices.lower;
    // The easy moves are not compared by pitch; for them only the number of clips in the higher
    // set is checked, further down.
    const std::vector<std::pair<const ClipList*, const ClipList*>> voiced = {
        {&high.medium, &low.medium}, {&high.hard, &low.hard}, {&high.fall, &low.fall}, {&high.success, &low.success}};
    for (const auto& [h, l] : voiced)
        for (size_t i = 0; i < h->size(); ++i) {
            // Clips are paired by index, so each lower list must be at least as long as its higher
            // partner.
            const double hp = Pitch(*(*h)[i]), lp = Pitch(*(*l)[i]);
            // With the lower voice at 150 Hz, the higher one has to lie above 210 Hz.
            EXPECT_GT(hp, 1.4 * lp) << (*h)[i]->name << " " << hp << " Hz, " << (*l)[i]->name << " " << lp << " Hz";
        }
    EXPECT_EQ(high.easy.size(), 3u);
    EXPECT_EQ(low.hard.size(), 3u);
}

TEST(SoundClipsTest, TheLibrariesGetEveryListAndEveryKnownPlaceAndLetAPlaceGo) {
    topout::SoundLibrary effects;
    topout::LocationSoundLibrary places;
    // The library starts with entries that have a name and no clips, so any sound found in them
    // later came from FillPlace.
    for (const std::string& name : topout::clips::SoundingPlaces()) {
        topout::LocationSoundLibrary::LocationAudio entry;
        entry.locationName = name;
        places.locationAudioData.push_back(entry);
    }
    topout::clips::FillFirstSounds(Clips().first, effects);
    topout::clips::FillVoices(Clips().voices, effects);
    for (const auto& place : Clips().places) topout::clips::FillPlace(place, places);
    for (const ClipList* list :
         {&effects.uiSounds_click, &effects.easyMoveSounds, &effects.easyMoveMaleSounds, &effects.mediumMoveSounds,
          &effects.mediumMoveMaleSounds, &effects.hardMoveSounds, &effects.hardMoveMaleSounds, &effects.fallSounds,
          &effects.fallMaleSounds, &effects.successSounds, &effects.successMaleSounds, &effects.landSounds,
          &effects.clothSounds})
        EXPECT_FALSE(list->empty());
    EXPECT_GE(effects.uiSounds_click.size(), 2u) << "so a click never repeats";
    EXPECT_TRUE(effects.uiSounds_success);
    // Guards against both voices being filled from the same set.
    EXPECT_NE(effects.easyMoveSounds, effects.easyMoveMaleSounds);
    for (const auto& entry : places.locationAudioData) {
        EXPECT_TRUE(entry.primaryAtmo && entry.secondaryAtmo) << entry.locationName;
        EXPECT_FALSE(entry.primaryNoiseClips.empty()) << entry.locationName;
    }
    // A place left keeps its entry but not its sound.
    topout::clips::DropPlace(places, "Alpine");
    // The entry must still be found by name, with both loops and the near noises gone; SeaCliff
    // shows that other places are left alone.
    const auto* alpine = places.GetLocationAudio("Alpine");
    ASSERT_NE(alpine, nullptr);
    EXPECT_FALSE(alpine->primaryAtmo || alpine->secondaryAtmo || !alpine->primaryNoiseClips.empty());
    EXPECT_TRUE(places.GetLocationAudio("SeaCliff")->primaryAtmo);
}

// Clips whose two sides are the same are kept once, in 16 bits: the voices and most noises.
// As the page makes them: a call a frame, here two places side by side, a call each in turn.
// Every loop takes several calls, and what comes out is what making each place alone gives.
TEST(SoundClipsTest, PlacesMadeACallAtATimeComeOutAsMadeAlone) {
    using topout::clips::PlaceSounds;
    const std::vector<std::string> names = {"Alpine", "Island_Scene"};
    std::vector<PlaceSounds> made;
    std::vector<std::vector<topout::clips::PlaceStep>> steps;
    for (const std::string& name : names) {
        // Only the name is set; the steps put the loops and noises into this same object, call by
        // call.
        made.push_back({name, nullptr, nullptr, {}, {}});
        steps.push_back(topout::clips::PlaceSteps(name));
    }
    std::vector<size_t> next(names.size(), 0), calls(names.size(), 0);
    // Each pass gives every unfinished place one call, and the loop ends with the first pass in
    // which none was left. Taking turns would expose any working state the two places shared by
    // mistake.
    for (bool busy = true; busy;) {
        busy = false;
        for (size_t i = 0; i < names.size(); ++i) {
            if (next[i] == steps[i].size()) continue;
            busy = true;
            ++calls[i];
            // A step that returns false has more to do and is called again on the next pass; true
            // moves that place on to its next step.
            if (steps[i][next[i]](made[i])) ++next[i];
        }
    }
    // Exact equality is intended, since slicing must not change a single sample. The null and
    // length checks come first so that the loop can read both clips.
    const auto same = [](const ClipRef& a, const ClipRef& b) {
        if (!a || !b || a->FrameCount() != b->FrameCount()) return false;
        for (size_t i = 0; i < 2 * a->FrameCount(); ++i)
            if (a->Sample(i) != b->Sample(i)) return false;
        return true;
    };
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const auto alone = std::find_if(Clips().places.begin(), Clips().places.end(),
                                        [&](const PlaceSounds& p) { return p.location == names[i]; });
        ASSERT_NE(alone, Clips().places.end());
        // If every step finished in one call, calls would equal steps; ten steps must therefore
        // take at least fifteen calls.
        EXPECT_GT(calls[i], steps[i].size() + 4) << "the loops are made in slices";
        EXPECT_TRUE(same(made[i].primary, alone->primary));
        EXPECT_TRUE(same(made[i].secondary, alone->secondary));
        ASSERT_EQ(made[i].primaryNoises.size(), alone->primaryNoises.size());
        for (size_t k = 0; k < made[i].primaryNoises.size(); ++k)
            EXPECT_TRUE(same(made[i].primaryNoises[k], alone->primaryNoises[k]));
    }
}

TEST(SoundClipsTest, CentredClipsAreKeptAsOneChannel) {
    EXPECT_EQ(Clips().voices.lower.easy.front()->channels, 1);
    EXPECT_EQ(Clips().first.landing->channels, 1);
    size_t bytes = 0;
    for (const ClipRef& clip : OneShots()) bytes += clip->Bytes();
    for (const ClipRef& clip : Loops()) bytes += clip->Bytes();
    // Every clip of every place, and both voices: a few megabytes, the music none of it.
    EXPECT_LT(bytes, 40u << 20);
    // The music holds no samples, so it adds nothing to the total, however long it lasts.
    EXPECT_EQ(Clips().first.music->Bytes(), 0u);
}

} // namespace
} // namespace sound_test
