/*
 * Looks properties up with find, so asking for an unset one gives a default and adds no entry that
 * HasColor or HasTexture would then report.
 */
#include "game/visuals/scheme/Material.h"

namespace topout {

engine::Color Material::GetColor(const std::string& property, engine::Color fallback) const {
    auto found = colors.find(property);
    return found == colors.end() ? fallback : found->second;
}

engine::TextureId Material::GetTexture(const std::string& property) const {
    auto found = textures.find(property);
    return found == textures.end() ? engine::kWhiteTexture : found->second;
}

} // namespace topout
