#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace topout {

// The colour choices of one body part and the palette pixel they paint.
struct ColorScheme {
    std::vector<engine::Color> colors;
    // Whole numbers 0 to 3.
    engine::Vector2 pixelCoordinate;
    std::string bodyPart;
    int currentIndex = 0;

    int ColorCount() const { return static_cast<int>(colors.size()); }
    engine::Vector2 Coordinate() const { return pixelCoordinate; }
    // Black outside the list.
    engine::Color GetColor(int index) const;
    void SetIndex(int index) { currentIndex = index; }
    // Steps the choice, wrapping at both ends; returns the new choice.
    int UpdateIndex(int increment);
    int GetIndex() const { return currentIndex; }
};

} // namespace topout
