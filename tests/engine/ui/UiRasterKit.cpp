/*
 * Turns a runtime's interface into pixels that drawing tests can measure. DrawFrame has the
 * renderer build its draw list, rasterises that in software and hands the pixels over; At, Sum and
 * Near then read and compare them.
 */
#include "tests/engine/ui/UiRasterKit.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace ui_test {

engine::Color Pixels::At(int x, int y) const {
    // Rows are stored one after another, red in the lowest byte and alpha in the highest. There is
    // no range check: x and y must lie inside the picture.
    const uint32_t p = rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    return {static_cast<float>(p & 0xFF) / 255, static_cast<float>((p >> 8) & 0xFF) / 255,
            static_cast<float>((p >> 16) & 0xFF) / 255, static_cast<float>((p >> 24) & 0xFF) / 255};
}

// x1 and y1 are exclusive. A half-covered white pixel on black adds about 0.5, so the sum measures
// area even along smooth edges.
float Pixels::Sum(int channel, int x0, int y0, int x1, int y1) const {
    float total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p =
                rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            total += static_cast<float>((p >> (8 * channel)) & 0xFF) / 255;
        }
    return total;
}

Pixels DrawFrame(engine::Renderer& renderer, engine::Runtime& runtime, engine::Vector2 size) {
    const engine::DrawList& list = renderer.BuildFrame(runtime, size);
    engine::Picture picture(static_cast<int>(size.x), static_cast<int>(size.y));
    engine::SoftwareRasterizer().Render(list, renderer.textures(), picture);
    return {picture.width, picture.height, std::move(picture.rgba)};
}

// Alpha is not compared.
bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

} // namespace ui_test
