#pragma once

#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine {
class DrawList;
class TextureStore;
} // namespace engine

namespace web {

// What the page's graphics context can do, read once when it is made.
struct GlLimits {
    int version = 0; // 2 for WebGL 2, 1 for WebGL 1
    int maxTextureSize = 0;
    bool instancing = false;   // WebGL 2, or WebGL 1 with instanced arrays
    bool depthTextures = false; // what shadow maps need
    std::string renderer;     // e.g. "WebGL 2 (ANGLE ...)"
};

// Draws the engine's draw lists into the page's canvas with WebGL: every frame's vertices go up
// in one buffer, each texture only when its version changed.
class GlDrawer {
public:
    // Makes the context on the canvas with this CSS selector; nullptr and a reason without WebGL.
    static std::unique_ptr<GlDrawer> Create(const char* canvas, std::string& error);
    ~GlDrawer();
    GlDrawer(const GlDrawer&) = delete;
    GlDrawer& operator=(const GlDrawer&) = delete;

    const GlLimits& limits() const;
    // The frame at the drawing buffer's size in pixels.
    void Draw(const engine::DrawList& list, const engine::TextureStore& store, engine::Vector2 pixels);

private:
    struct State;
    explicit GlDrawer(std::unique_ptr<State> state);
    std::unique_ptr<State> s;
};

} // namespace web
