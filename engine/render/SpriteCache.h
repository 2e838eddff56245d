#pragma once

#include "engine/core/Vector.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureId.h"

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

struct DrawContext;
class TextureStore;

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
        std::function<void(DrawContext& context, Vector2 centre, float pixelsPerCell)>;

    // Draws the sprite of `key`, `halfExtent` cells from its centre to its furthest edge,
    // painting it first when it is not cached at this size.
    void Draw(DrawContext& context, const Key& key, float halfExtent, Vector2 centre, float pixelsPerCell,
              const Painter& paint);

    // The renderer starts each frame with this: sprites shown in the frame keep their pictures
    // until it is presented.
    void BeginFrame() { ++frame; }

    static uint32_t Pack(Color c);
    // Sprites kept; beyond this many, the one used longest ago (and not in this frame) makes room.
    static constexpr size_t kCapacity = 96;
    // How far a zoom may move on before a scaled sprite is painted again.
    static constexpr float kZoomStep = 1.12f;
    // Sprites smaller than this many pixels across may be shown blown up without blurring.
    static constexpr float kBlurSide = 24;
    // Sprites larger than this many pixels across are drawn directly.
    static constexpr int kMaxSide = 512;

private:
    struct Entry {
        TextureId texture = kWhiteTexture;
        // The pixels a cell it was painted at, and those asked for when it was drawn last.
        float zoom = 0;
        float lastAsked = 0;
        int side = 0;
        uint64_t version = 0;
        uint64_t lastUse = 0;
        // The frame it was last drawn in: a texture already in this frame's draw list must keep
        // its picture until the frame is shown.
        long lastFrame = -1;
    };
    Entry& Slot(TextureStore& store, const Key& key);

    uint64_t clock = 0;
    long frame = 0;
    std::map<Key, Entry> entries;
    DrawList list;
};

} // namespace engine
