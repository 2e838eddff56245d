#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/clips/AmbienceClips.h"
#include "game/sound/clips/VoiceClips.h"

#include <vector>

namespace topout {

class LocationSoundLibrary;
class SoundLibrary;

namespace clips {

// Every clip the game plays, made from code. Building touches nothing shared, so it may run on
// a worker thread.
struct SoundClips {
    VoiceSet higher, lower;
    ClipList cloth, clicks;
    engine::ClipRef clickAlt, landing;
    std::vector<PlaceSounds> places;
    engine::ClipRef music;
};

SoundClips BuildSoundClips();

// Puts the clips into the libraries: the higher voice speaks for gender code 1 (the plain
// lists), the lower for the others. Locations the library has no entry for are left out.
void FillLibraries(const SoundClips& clips, SoundLibrary& effects, LocationSoundLibrary& places);

} // namespace clips
} // namespace topout
