#pragma once

#include <cstdint>

namespace engine {

// A texture of the TextureStore. Kept apart from the store so headers that only name textures
// (draw lists, graphics) stay light.
using TextureId = uint32_t;

// One opaque white pixel: untextured shapes sample it.
inline constexpr TextureId kWhiteTexture = 0;

} // namespace engine
