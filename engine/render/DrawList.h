#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a frame draws: textured, coloured triangles in screen pixels (origin at the top-left
// corner, y down), in drawing order. Every backend draws exactly this list; smooth edges come
// from vertex alpha (a one-pixel feathered rim), not from the backend.

namespace engine {

struct Vertex {
    Vector2 position; // pixels, top-left origin
    Vector2 uv;       // 0..1 across the texture
    Color color;      // straight alpha, multiplies the texture sample
};

// A rectangle of whole pixels, top-left origin; drawing outside it is cut off (scroll views).
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct DrawCommand {
    TextureId texture = kWhiteTexture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false; // when set, only pixels inside `clip` are drawn
    ClipRect clip;
};

class DrawList {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    Color clearColor{0, 0, 0, 1};
    // Whether a backend drawing in software starts the frame from the clear colour: not needed
    // when the list's first triangles paint every pixel opaque (a whole-screen picture).
    bool clearFirst = true;

    // Empties the list and lifts the clip and the bounds.
    void Clear();
    // Appends vertices; returns the index of the first one. Indices then refer to them.
    uint32_t AddVertices(const Vertex* first, size_t count);
    // One triangle of three vertex indices with the texture; consecutive triangles of one
    // texture and one clip share a command.
    void AddTriangle(TextureId texture, uint32_t a, uint32_t b, uint32_t c);
    size_t TriangleCount() const { return indices.size() / 3; }

    // Triangles added from now on are cut to the rectangle, until ResetClip.
    void SetClip(ClipRect rect);
    void ResetClip();
    bool clipped() const { return clipping; }
    ClipRect clip() const { return clipRect; }
    // Triangles added from now on are cut to the rectangle as well, whatever clip is set in the
    // meantime (a clip is cut to it; ResetClip comes back to it), until ResetBounds.
    void SetBounds(ClipRect rect);
    void ResetBounds();

private:
    bool clipping = false;
    ClipRect clipRect;
    bool bounded = false;
    ClipRect bounds;
};

} // namespace engine
