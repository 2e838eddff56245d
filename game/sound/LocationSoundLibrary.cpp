/*
 * Finds a place by exact name; the result points into locationAudioData, so growing that vector
 * invalidates it.
 */
#include "game/sound/LocationSoundLibrary.h"

namespace topout {

LocationSoundLibrary::LocationAudio* LocationSoundLibrary::GetLocationAudio(const std::string& location) {
    for (LocationAudio& entry : locationAudioData)
        if (entry.locationName == location) return &entry;
    return nullptr;
}

} // namespace topout
