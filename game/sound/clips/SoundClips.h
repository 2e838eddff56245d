#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/clips/AmbienceClips.h"
#include "game/sound/clips/VoiceClips.h"

#include <functional>
#include <vector>

namespace topout {

class LocationSoundLibrary;
class SoundLibrary;

namespace clips {

// What a player may hear in the first frame: the interface's clicks, the cloth of a move, the
// landing, and the music (nothing but its score, played as it is heard). Quick to make.
struct FirstSounds {
    ClipList cloth, clicks;
    engine::ClipRef clickAlt, landing, music;
};
FirstSounds MakeFirstSounds();

// The climbers' voices, which take longer: made on a worker thread while the menus show.
struct Voices {
    VoiceSet higher, lower;
};
Voices MakeVoices();
// The same a kind of clip of one voice a step (each done in one call: true).
std::vector<std::function<bool(Voices&)>> VoiceSteps();

// Into the libraries. The higher voice speaks for gender code 1 (the plain lists), the lower for
// the others. A place the library has no entry for is left out.
void FillFirstSounds(const FirstSounds& sounds, SoundLibrary& effects);
void FillVoices(const Voices& voices, SoundLibrary& effects);
void FillPlace(const PlaceSounds& place, LocationSoundLibrary& places);
// Lets a place's clips go (the place was left); its levels and chances stay.
void DropPlace(LocationSoundLibrary& places, const std::string& location);

} // namespace clips
} // namespace topout
