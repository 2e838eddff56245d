/*
 * Collects a frame's triangles and groups them into draw commands. Vertices go in first, and
 * triangles then refer to them by index under the clip in force at that moment.
 */
#include "engine/render/DrawList.h"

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
    // Otherwise a clip left set would cut the next frame too.
    ResetClip();
}

uint32_t DrawList::AddVertices(const Vertex* first, size_t count) {
    const auto start = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), first, first + count);
    return start;
}

void DrawList::AddTriangle(TextureId texture, uint32_t a, uint32_t b, uint32_t c) {
    // Only the last command can grow, which keeps the drawing order. Under one clip, textures A,
    // A, B, A make three commands of 6, 3 and 3 indices.
    if (commands.empty() || commands.back().texture != texture ||
        !SameClip(commands.back(), clipping, clipRect))
        commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clipping, clipRect});
    indices.insert(indices.end(), {a, b, c});
    commands.back().indexCount += 3;
}

void DrawList::SetClip(ClipRect rect) {
    clipping = true;
    clipRect = rect;
}

void DrawList::ResetClip() {
    clipping = false;
    clipRect = {};
}

} // namespace engine
