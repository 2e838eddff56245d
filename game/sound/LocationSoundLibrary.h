#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"
#include "game/sound/SoundLibrary.h"

#include <string>
#include <vector>

namespace topout {

// The ambience of every location: two looping layers and the occasional noises over them.
class LocationSoundLibrary : public engine::DataAsset {
public:
    struct LocationAudio {
        // An area scene name.
        std::string locationName;
        engine::ClipRef primaryAtmo, secondaryAtmo;
        float primaryAtmoVolume = 0, secondaryAtmoVolume = 0;
        ClipList primaryNoiseClips, secondaryNoiseClips;
        float primaryNoiseProb = 0, secondaryNoiseProb = 0;
        // x the quietest, y the loudest a noise plays.
        engine::Vector2 noiseVolumeRange{0, 0};
    };

    std::vector<LocationAudio> locationAudioData;

    // The first entry of that location, or nothing.
    LocationAudio* GetLocationAudio(const std::string& location);
};

} // namespace topout
