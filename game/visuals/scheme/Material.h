#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"
#include "engine/scene/DataAsset.h"

#include <map>
#include <string>

namespace topout {

// A shared look: a main colour and named colour and texture properties that the graphics using
// it read when they draw ("Tex" holds the climber's palette, "Color_E7AADB4B" the colour of one
// body part). Several objects share one material, so a change shows on all of them.
class Material : public engine::DataAsset {
public:
    std::string name;
    engine::Color color{1, 1, 1, 1};

    void SetColor(const std::string& property, engine::Color value) { colors[property] = value; }
    // `fallback` when the property was never set.
    engine::Color GetColor(const std::string& property, engine::Color fallback = {1, 1, 1, 1}) const;
    bool HasColor(const std::string& property) const { return colors.count(property) > 0; }

    void SetTexture(const std::string& property, engine::TextureId texture) { textures[property] = texture; }
    // The white texture when the property was never set.
    engine::TextureId GetTexture(const std::string& property) const;
    bool HasTexture(const std::string& property) const { return textures.count(property) > 0; }

private:
    std::map<std::string, engine::Color> colors;
    std::map<std::string, engine::TextureId> textures;
};

} // namespace topout
