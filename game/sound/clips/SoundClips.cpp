#include "game/sound/clips/SoundClips.h"

#include "game/sound/LocationSoundLibrary.h"
#include "game/sound/SoundLibrary.h"
#include "game/sound/clips/EffectClips.h"
#include "game/sound/clips/MusicLoop.h"

#include <future>
#include <string>
#include <utility>

namespace topout::clips {

SoundClips BuildSoundClips() {
    // The big pieces are made side by side (or one after the other where no thread can be
    // started); each touches only what it makes. The places are made in two runs, each one
    // place after another beside the music, which takes about as long as either run: all side
    // by side, their working buffers would all be held at the moment the music's are.
#ifdef __EMSCRIPTEN__
    // The page build has no threads, and asking for one would stop the program.
    constexpr auto kSideBySide = std::launch::deferred;
#else
    constexpr auto kSideBySide = std::launch::async | std::launch::deferred;
#endif
    auto music = std::async(kSideBySide, MusicLoop);
    auto higher = std::async(kSideBySide, MakeVoiceSet, kHigherVoice);
    auto lower = std::async(kSideBySide, MakeVoiceSet, kLowerVoice);
    const std::vector<std::string>& all = SoundingPlaces();
    const size_t half = (all.size() + 1) / 2;
    auto run = [&all](size_t from, size_t to) {
        std::vector<PlaceSounds> made;
        for (size_t i = from; i < to; ++i) made.push_back(MakePlaceSounds(all[i]));
        return made;
    };
    auto firstPlaces = std::async(kSideBySide, run, 0, half);
    auto otherPlaces = std::async(kSideBySide, run, half, all.size());
    SoundClips c;
    c.cloth = ClothRustles();
    c.clicks = WoodClicks();
    c.clickAlt = BrightClick();
    c.landing = MatLanding();
    c.higher = higher.get();
    c.lower = lower.get();
    c.places = firstPlaces.get();
    for (PlaceSounds& place : otherPlaces.get()) c.places.push_back(std::move(place));
    c.music = music.get();
    return c;
}

void FillLibraries(const SoundClips& c, SoundLibrary& s, LocationSoundLibrary& places) {
    s.uiSounds_click = c.clicks;
    s.uiSounds_success = c.clickAlt;
    s.easyMoveSounds = c.higher.easy;
    s.easyMoveMaleSounds = c.lower.easy;
    s.mediumMoveSounds = c.higher.medium;
    s.mediumMoveMaleSounds = c.lower.medium;
    s.hardMoveSounds = c.higher.hard;
    s.hardMoveMaleSounds = c.lower.hard;
    s.fallSounds = c.higher.fall;
    s.fallMaleSounds = c.lower.fall;
    s.successSounds = c.higher.success;
    s.successMaleSounds = c.lower.success;
    s.landSounds = {c.landing};
    s.clothSounds = c.cloth;
    for (const PlaceSounds& place : c.places) {
        LocationSoundLibrary::LocationAudio* entry = places.GetLocationAudio(place.location);
        if (!entry) continue;
        entry->primaryAtmo = place.primary;
        entry->secondaryAtmo = place.secondary;
        entry->primaryNoiseClips = place.primaryNoises;
        entry->secondaryNoiseClips = place.secondaryNoises;
    }
}

} // namespace topout::clips
