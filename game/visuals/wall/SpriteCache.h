#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <functional>

namespace engine {
struct DrawContext;
}

namespace topout {

// Small pictures drawn once and reused as textures. A hold or a bolt is a few dozen feathered
// shapes, which is many triangles to lay down for every one of them in every frame; drawn once
// into a texture at the size the camera shows it, each is a single quad from then on, copied
// texel for texel. While the camera zooms a sprite is scaled, and painted again when the zoom
// has moved on by more than a tenth or has come to rest; new colours make a new sprite.
class SpriteCache {
public:
    // What tells one sprite from another: its kind and up to two colours (packed RGBA).
    struct Key {
        uint32_t kind = 0;
        uint32_t first = 0;
        uint32_t second = 0;
        friend bool operator<(const Key& a, const Key& b) {
            if (a.kind != b.kind) return a.kind < b.kind;
            if (a.first != b.first) return a.first < b.first;
            return a.second < b.second;
        }
    };
    // Draws the sprite into `context` with its centre at `centre` (screen pixels) and
    // `pixelsPerCell` pixels a cell.
    using Painter =
        std::function<void(engine::DrawContext& context, engine::Vector2 centre, float pixelsPerCell)>;

    // Draws the sprite of `key`, `halfExtent` cells from its centre to its furthest edge,
    // painting it first when it is not cached at this size.
    static void Draw(engine::DrawContext& context, const Key& key, float halfExtent, engine::Vector2 centre,
                     float pixelsPerCell, const Painter& paint);

    static uint32_t Pack(engine::Color c);
    // Sprites kept; beyond this many, the one used longest ago (and not in this frame) makes room.
    static constexpr size_t kCapacity = 96;
    // How far a zoom may move on before a scaled sprite is painted again.
    static constexpr float kZoomStep = 1.12f;
    // Sprites larger than this many pixels across are drawn directly.
    static constexpr int kMaxSide = 512;
};

} // namespace topout
