#pragma once

#include "engine/scene/DataAsset.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class Material;

// The player's character choices, carried between scenes: which model, which preview, and the
// colour index chosen for every pixel of the 4 x 4 palette.
class CharacterData : public engine::DataAsset {
public:
    using IndexGrid = std::array<std::array<int, 4>, 4>;

    // Makes the preview model under a parent: one object per character model, shown and hidden
    // by the PlayerModelSwapper it carries.
    std::function<engine::GameObject*(engine::GameObject& parent)> characterPreviewModel;
    int modelCount = 0;
    // A gender code per character; the sound player picks its voices by it.
    std::vector<int> maleFemale;
    Material* playerSelectMaterial = nullptr;
    Material* playerMaterial = nullptr;
    int characterSelected = 0;
    int characterPreview = 0;
    // [x][y], like the palette's pixels.
    IndexGrid colorIndices{};

    // 0 when the selected character has no entry.
    int GetGender() const;
};

} // namespace topout
