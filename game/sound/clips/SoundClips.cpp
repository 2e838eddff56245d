/*
 * Builds the game's synthesized clips and hands them to the sound libraries in two separate
 * stages. The Make functions and the voice steps only fill plain structs and touch no library; the
 * Fill functions then assign those structs over whatever the libraries held. A caller can
 * therefore spread the slow voice work over many calls and fill the effects library once the
 * struct is complete.
 */
#include "game/sound/clips/SoundClips.h"

#include "game/sound/LocationSoundLibrary.h"
#include "game/sound/SoundLibrary.h"
#include "game/sound/clips/EffectClips.h"
#include "game/sound/clips/MusicLoop.h"


namespace topout::clips {

FirstSounds MakeFirstSounds() {
    FirstSounds s;
    s.cloth = ClothRustles();
    s.clicks = WoodClicks();
    s.clickAlt = BrightClick();
    s.landing = MatLanding();
    s.music = MusicLoop();
    return s;
}

// Two steps per kind, higher voice first: Easy high, Easy low, Medium high and so on, ten in all.
// Each step writes its own list, so their order does not affect the result.
std::vector<std::function<bool(Voices&)>> VoiceSteps() {
    std::vector<std::function<bool(Voices&)>> steps;
    for (VoiceKind kind : kVoiceKinds) {
        // The kind is captured by value because the step runs after this loop has ended.
        steps.push_back([kind](Voices& v) {
            MakeVoiceKind(kHigherVoice, kind, v.higher);
            return true;
        });
        steps.push_back([kind](Voices& v) {
            MakeVoiceKind(kLowerVoice, kind, v.lower);
            return true;
        });
    }
    return steps;
}

Voices MakeVoices() {
    Voices v;
    // The returned flag can be ignored, since every step finishes in a single call.
    for (const auto& step : VoiceSteps()) step(v);
    return v;
}

// The music is not passed on here; it stays in the struct for the caller.
void FillFirstSounds(const FirstSounds& s, SoundLibrary& effects) {
    effects.uiSounds_click = s.clicks;
    effects.uiSounds_success = s.clickAlt;
    effects.landSounds = {s.landing};
    effects.clothSounds = s.cloth;
}

void FillVoices(const Voices& v, SoundLibrary& effects) {
    effects.easyMoveSounds = v.higher.easy;
    effects.easyMoveMaleSounds = v.lower.easy;
    effects.mediumMoveSounds = v.higher.medium;
    effects.mediumMoveMaleSounds = v.lower.medium;
    effects.hardMoveSounds = v.higher.hard;
    effects.hardMoveMaleSounds = v.lower.hard;
    effects.fallSounds = v.higher.fall;
    effects.fallMaleSounds = v.lower.fall;
    effects.successSounds = v.higher.success;
    effects.successMaleSounds = v.lower.success;
}

void FillPlace(const PlaceSounds& place, LocationSoundLibrary& places) {
    LocationSoundLibrary::LocationAudio* entry = places.GetLocationAudio(place.location);
    if (!entry) return;
    entry->primaryAtmo = place.primary;
    entry->secondaryAtmo = place.secondary;
    entry->primaryNoiseClips = place.primaryNoises;
    entry->secondaryNoiseClips = place.secondaryNoises;
}

void DropPlace(LocationSoundLibrary& places, const std::string& location) {
    LocationSoundLibrary::LocationAudio* entry = places.GetLocationAudio(location);
    if (!entry) return;
    // Only the clip references are cleared, so a later FillPlace can refill the same entry.
    entry->primaryAtmo = entry->secondaryAtmo = nullptr;
    entry->primaryNoiseClips.clear();
    entry->secondaryNoiseClips.clear();
}

} // namespace topout::clips
