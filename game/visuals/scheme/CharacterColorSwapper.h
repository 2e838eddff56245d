#pragma once

#include "engine/scene/Component.h"

namespace topout {

class ColorHolder;
class Material;
struct CharacterColors;

// Paints the climber in one of the named colour schemes: one material per body part.
class CharacterColorSwapper : public engine::Component {
public:
    Material* matHair = nullptr;
    Material* matSkin = nullptr;
    Material* matShirt = nullptr;
    Material* matPants = nullptr;
    Material* matShoes = nullptr;
    ColorHolder* colorHolder = nullptr;

    // The colour property of the body-part materials.
    static constexpr const char* kColorProperty = "Color_E7AADB4B";
    static constexpr const char* kSchemeKey = "ColorSchemeIdx";

    // A preview shows the scheme without remembering it as the player's choice.
    void ChangeColorScheme(const CharacterColors* characterColor, int index, bool isPreview);

protected:
    void Start() override;
};

} // namespace topout
