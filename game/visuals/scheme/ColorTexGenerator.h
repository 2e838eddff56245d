#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"
#include "engine/scene/Component.h"
#include "game/visuals/scheme/ColorScheme.h"

#include <array>
#include <vector>

namespace engine {
class Renderer;
}

namespace topout {

class CharacterData;
class Material;

// The character colour editor: one scheme per body part, each painting one pixel of a 4 x 4
// palette texture that the climber's material samples. Edits show at once; only ConfirmColors
// stores them.
class ColorTexGenerator : public engine::Component {
public:
    std::vector<ColorScheme> colorSchemes;
    // [x][y], like the texture's pixels.
    std::array<std::array<engine::Color, 4>, 4> colors{};
    std::array<std::array<int, 4>, 4> colorIndices{};
    Material* material = nullptr;
    CharacterData* characterData = nullptr;
    // The palette; kWhiteTexture until a renderer made it (nothing is drawn without one).
    // Palette pixel (x, y) is picture pixel (x, y), row y counted from the top.
    engine::TextureId texture = engine::kWhiteTexture;

    static constexpr int kSize = 4;
    // The material property that samples the palette.
    static constexpr const char* kTextureProperty = "Tex";
    // The choice of each scheme on the very first run, by scheme position.
    static constexpr int kFirstRunChoices[] = {7, 0, 0, 0, 6, 6, 0, 1, 0, 1, 0};

    void UpdateColor(int scheme, int index);
    void ColorForward(int scheme);
    void ColorBack(int scheme);
    void RandomColorArray();
    void ConfirmColors();
    void DefaultColorArray();
    void UpdatePlayer();
    engine::TextureId BuildTexture();
    // Back to the stored choices, as when it first started: edits not confirmed are dropped.
    void Restart();

    // A colour as the 16-bit palette stores it (5 bits red, 6 green, 5 blue).
    static engine::Color ToRgb565(engine::Color c);

protected:
    void Start() override;

private:
    ColorScheme* Scheme(int scheme);
    // Applies a choice and makes it the scheme's current one.
    void Choose(int scheme, int index);
    // The renderer whose store holds `texture`.
    const engine::Renderer* textureOwner = nullptr;
};

} // namespace topout
