#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/climbing/grid/Grid2D.h"

#include <string>
#include <vector>

namespace topout {

class HoldObjectData;
struct RouteContent;

// The grid of the route being edited as the editor's grid view reads it: a hold code and a
// lock vector per cell, by [x, y].
class CustomGrid : public engine::Component {
public:
    engine::Vector2 dimensions{10, 10};
    Grid2D<int> holdPositions;
    Grid2D<engine::Vector4> lockPositions;
    std::vector<int> holdListFlat;
    std::vector<engine::Vector4> lockListFlat;
    HoldObjectData* data = nullptr;

    void LoadRoute(const RouteContent& routeContent);
    // One lock vector per lock string.
    static std::vector<engine::Vector4> ConvertLocks(const std::vector<std::string>& stringLocks);
    // Fills the [x, y] arrays from the flat lists; a cell the lists do not reach is bare and
    // unlocked.
    void GenerateHolds();

    int Width() const { return holdPositions.width(); }
    int Height() const { return holdPositions.height(); }
};

} // namespace topout
