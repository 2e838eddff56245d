#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

namespace topout {

// The start cells of the current route.
class StartingPosition : public engine::DataAsset {
public:
    engine::Vector3 primaryStartingPosition;
    engine::Vector3 secondaryStartingPosition;
};

} // namespace topout
