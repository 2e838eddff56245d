#pragma once

#include "engine/render/Picture.h"
#include "engine/render/TextureId.h"

#include <cstdint>
#include <vector>

namespace engine {

// Every texture of the run: palettes, gradients, procedural pictures, the glyph atlas, render
// targets. Pictures live here in memory; a backend uploads a texture again whenever its
// version has changed.
class TextureStore {
public:
    // Texture 0 is one opaque white pixel: untextured shapes sample it.
    static constexpr TextureId kWhite = kWhiteTexture;

    TextureStore();
    TextureId Create(Picture image);
    // Replaces the picture (any size) and bumps the version.
    void Update(TextureId id, Picture image);
    // For drawing into a texture in place; call Touch afterwards.
    Picture* Edit(TextureId id);
    void Touch(TextureId id);

    const Picture* Get(TextureId id) const;
    uint64_t Version(TextureId id) const;
    size_t Count() const { return textures.size(); }

private:
    struct Entry {
        Picture image;
        uint64_t version = 1;
    };
    std::vector<Entry> textures;
};

} // namespace engine
