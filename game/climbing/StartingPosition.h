#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

namespace topout {

class RouteData;

// The start cells of the current route.
class StartingPosition : public engine::DataAsset {
public:
    engine::Vector3 primaryStartingPosition;
    engine::Vector3 secondaryStartingPosition;

    // Hands on save point `pitch` of the route, feet two rows lower; a pitch the route does not
    // have changes nothing.
    void SetStartPositionAtPitch(int pitch, const RouteData& route);
};

} // namespace topout
