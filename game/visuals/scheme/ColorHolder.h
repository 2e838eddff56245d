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

struct CharacterColors {
    engine::Color colorHair;
    engine::Color colorSkin;
    engine::Color colorShirt;
    engine::Color colorPants;
    engine::Color colorShoes;
    std::string colorName;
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
    std::vector<CharacterColors> characterColors;
    std::vector<HoldColor> holdColors;

    // The entry at `index`; nothing when the list is empty or the index lies outside it.
    const WallColors* GetWallColors(int index) const;
    const CharacterColors* GetCharacterColors(int index) const;
    const HoldColor* GetHoldColor(int index) const;
};

} // namespace topout
