/*
 * Keeps pictures in a vector whose index is the texture id; entries are only appended, so an id
 * stays valid, while Update and Touch raise the version that readers compare.
 */
#include "engine/render/Texture.h"

namespace engine {

TextureStore::TextureStore() { Create(Picture(1, 1, PackRgba(255, 255, 255, 255))); }

TextureId TextureStore::Create(Picture image) {
    textures.push_back({std::move(image), 1});
    return static_cast<TextureId>(textures.size() - 1);
}

void TextureStore::Update(TextureId id, Picture image) {
    if (id >= textures.size()) return;
    textures[id].image = std::move(image);
    ++textures[id].version;
}

// The pointer leads into the vector, so finish with it before the next Create, which may move the
// entries.
Picture* TextureStore::Edit(TextureId id) { return id < textures.size() ? &textures[id].image : nullptr; }

void TextureStore::Touch(TextureId id) {
    if (id < textures.size()) ++textures[id].version;
}

const Picture* TextureStore::Get(TextureId id) const { return id < textures.size() ? &textures[id].image : nullptr; }

uint64_t TextureStore::Version(TextureId id) const { return id < textures.size() ? textures[id].version : 0; }

} // namespace engine
