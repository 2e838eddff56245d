#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

#include <vector>

namespace topout {

// The camera framing of each boulder of an area, picked by `currentBoulder`.
class BoulderData : public engine::DataAsset {
public:
    int currentBoulder = 0;
    std::vector<engine::Vector3> cameraPoints;
    std::vector<float> cameraZoom;

    // Without an entry for `currentBoulder`: one log line and the origin.
    engine::Vector3 GetCurrentCameraPoint() const;
    // Without an entry for `currentBoulder`: one log line and 1 (no zoom).
    float GetCurrentCameraZoom() const;
};

} // namespace topout
