#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"

#include <string>
#include <vector>

namespace topout {

struct WallColors {
    engine::Color colorBright;
    engine::Color colorDark;
};

// The colours of one route's holds, with the tints they take when highlighted and warned.
struct HoldColor {
    engine::Color colorHoldDark;
    engine::Color colorHoldBright;
    engine::Color colorHighlight;
    engine::Color colorWarning;
};

// The colour content of the game, read by index.
class ColorHolder : public engine::DataAsset {
public:
    std::vector<WallColors> wallColors;
    std::vector<HoldColor> holdColors;

    // The entry at `index`; nothing when the list is empty or the index lies outside it.
    const WallColors* GetWallColors(int index) const;
    const HoldColor* GetHoldColor(int index) const;
};

} // namespace topout
