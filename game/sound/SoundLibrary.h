#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/DataAsset.h"

#include <vector>

namespace topout {

using ClipList = std::vector<engine::ClipRef>;

// The effect clips. Every voice category comes twice: the plain list speaks for characters of
// gender code 1, the `Male` list for every other code.
class SoundLibrary : public engine::DataAsset {
public:
    ClipList uiSounds_click;
    engine::ClipRef uiSounds_success;
    ClipList easyMoveSounds, easyMoveMaleSounds;
    // Also the jump landing.
    ClipList mediumMoveSounds, mediumMoveMaleSounds;
    ClipList hardMoveSounds, hardMoveMaleSounds;
    ClipList fallSounds, fallMaleSounds;
    ClipList successSounds, successMaleSounds;
    // Only the first entry plays.
    ClipList landSounds;
    ClipList clothSounds;
};

} // namespace topout
