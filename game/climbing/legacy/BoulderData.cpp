/*
 * Looks up the camera point and zoom of the current boulder in two separate lists, each checked
 * against its own length.
 */
#include "game/climbing/legacy/BoulderData.h"

#include "engine/core/Log.h"

#include <string>

namespace topout {

engine::Vector3 BoulderData::GetCurrentCameraPoint() const {
    // The lists may differ in length, so one getter can fall back while the other still finds its
    // entry.
    if (currentBoulder < 0 || currentBoulder >= static_cast<int>(cameraPoints.size())) {
        engine::Log::Warning("no camera point for boulder " + std::to_string(currentBoulder));
        return {};
    }
    return cameraPoints[static_cast<std::size_t>(currentBoulder)];
}

float BoulderData::GetCurrentCameraZoom() const {
    if (currentBoulder < 0 || currentBoulder >= static_cast<int>(cameraZoom.size())) {
        engine::Log::Warning("no camera zoom for boulder " + std::to_string(currentBoulder));
        return 1;
    }
    return cameraZoom[static_cast<std::size_t>(currentBoulder)];
}

} // namespace topout
