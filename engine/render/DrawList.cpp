/*
 * Collects a frame's triangles into shared vertex and index arrays, split into commands that each
 * cover one run of indices with the same texture and clip. The current clip is stamped on a
 * command when it opens, so changing the clip affects only later triangles. Bounds act as an outer
 * limit that the clip is cut to.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {
bool SameClip(const DrawCommand& command, bool clipping, const ClipRect& rect) {
    if (command.clipped != clipping) return false;
    if (!clipping) return true;
    const ClipRect& c = command.clip;
    return c.x == rect.x && c.y == rect.y && c.width == rect.width && c.height == rect.height;
}
} // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clearFirst = true;
    ResetBounds();
}

uint32_t DrawList::AddVertices(const Vertex* first, size_t count) {
    const auto start = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), first, first + count);
    return start;
}

void DrawList::AddTriangle(TextureId texture, uint32_t a, uint32_t b, uint32_t c) {
    // Two triangles of one texture, then one of another, give commands starting at index 0 with 6
    // indices and at 6 with 3.
    if (commands.empty() || commands.back().texture != texture ||
        !SameClip(commands.back(), clipping, clipRect))
        commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clipping, clipRect});
    indices.insert(indices.end(), {a, b, c});
    commands.back().indexCount += 3;
}

void DrawList::SetClip(ClipRect rect) {
    clipping = true;
    clipRect = rect;
    if (!bounded) return;
    // A clip at x 10, width 50, within bounds starting at x 30, width 100, becomes x 30, width 30.
    // Rectangles that don't meet get size 0, never negative.
    const int x0 = std::max(rect.x, bounds.x), y0 = std::max(rect.y, bounds.y);
    const int x1 = std::min(rect.x + rect.width, bounds.x + bounds.width);
    const int y1 = std::min(rect.y + rect.height, bounds.y + bounds.height);
    clipRect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawList::ResetClip() {
    clipping = bounded;
    clipRect = bounded ? bounds : ClipRect{};
}

void DrawList::SetBounds(ClipRect rect) {
    bounded = true;
    bounds = rect;
    ResetClip();
}

void DrawList::ResetBounds() {
    bounded = false;
    ResetClip();
}

} // namespace engine
