#pragma once

#include "engine/core/Vector.h"

#include <cstdint>

namespace engine {

class DrawList;
class TextureStore;
struct Picture;

// Fills the whole picture with one colour.
void Clear(Picture& target, Color color);

// Draws a draw list into a picture on the processor, the way a graphics card would: pixel
// centres inside a triangle are drawn (an edge shared by two triangles belongs to exactly one,
// by the top-left rule), vertex colours are interpolated, textures are sampled bilinearly with
// their edges clamped (like a card, on straight alpha), and every pixel is blended "over" the
// target with straight alpha. Drawing outside the target or a command's clip is cut off.
class SoftwareRasterizer {
public:
    struct Stats {
        long triangles = 0; // drawn, after dropping empty and off-screen ones
        long pixels = 0;    // pixel centres covered
    };

    // Draws over what the target holds.
    void Draw(const DrawList& list, const TextureStore& textures, Picture& target);
    // Clears to the list's clear colour first (unless the list paints every pixel itself): a
    // whole frame.
    void Render(const DrawList& list, const TextureStore& textures, Picture& target);

    // Of the last Draw or Render.
    const Stats& stats() const { return counts; }

private:
    Stats counts;
};

} // namespace engine
