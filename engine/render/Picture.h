#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// An RGBA picture in memory, 8 bits a channel, straight (not premultiplied) alpha, rows from
// the top. Pixel (x, y) is rgba[y * width + x], packed as 0xAABBGGRR (bytes R, G, B, A in memory
// on little-endian machines, the order PNG files and SDL_PIXELFORMAT_ABGR8888 use).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba;

    Picture() = default;
    Picture(int w, int h, uint32_t fill = 0) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h, fill) {}
    uint32_t& At(int x, int y) { return rgba[static_cast<std::size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return rgba[static_cast<std::size_t>(y) * width + x]; }
};

constexpr uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

} // namespace engine
