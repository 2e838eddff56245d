#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {
class Renderer;
class Runtime;
} // namespace engine

// Drawing tests of the interface and the scenery: the renderer's frame drawn in software, then
// read back pixel by pixel.
namespace ui_test {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgba;

    engine::Color At(int x, int y) const;
    // Sum of one channel (0 red .. 3 alpha) over a rectangle, in whole-pixel units.
    float Sum(int channel, int x0, int y0, int x1, int y1) const;
};

// The frame the renderer builds for the runtime at this size, drawn in software.
Pixels DrawFrame(engine::Renderer& renderer, engine::Runtime& runtime, engine::Vector2 size);

// Colours equal within `tolerance` per channel (0-1).
bool Near(engine::Color a, engine::Color b, float tolerance = 2.5f / 255);

} // namespace ui_test
