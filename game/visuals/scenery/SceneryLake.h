#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TextureId.h"
#include "game/visuals/scenery/SceneryLayer.h"

#include <vector>

namespace topout {

class ScenerySky;

// Still water between the far shore (its depth) and the near bank, showing the scenery behind
// it mirrored: once, on Capture, the sky and the layers behind the lake are drawn through the
// reflection camera into a screen-sized texture under a veil of the water's colour, which the
// water then shows, fading in, fixed to the far shore as the camera moves. Faint ripples lie
// over it, and on water that catches the sun, the sun's glitter.
class SceneryLake : public SceneryLayer {
public:
    // What the water mirrors.
    engine::Ref<ScenerySky> sky;
    std::vector<engine::Ref<SceneryLayer>> mirrored;

    // The planar reflection's render: the scene through `camera` into `target`.
    void Capture(const engine::Camera& camera, engine::TextureId target);
    bool captured() const { return hasReflection; }
    // The reflection texture's size in pixels (0 before the capture).
    int captureWidth() const { return width; }
    int captureHeight() const { return height; }

    void Draw(engine::DrawContext& context) override;

protected:
    void Update() override;

private:
    void DrawReflection(engine::DrawContext& context, const engine::Affine2& view,
                        const engine::Affine2& end);
    void DrawRipples(engine::DrawContext& context, const engine::Affine2& view, const engine::Affine2& end);
    void DrawGlitter(engine::DrawContext& context, const engine::Camera& camera, const engine::Affine2& view,
                     const engine::Affine2& end);

    bool hasReflection = false;
    engine::TextureId texture = engine::kWhiteTexture;
    int width = 0, height = 0;
    // The captured screen on the far shore's plane: where its top-left, top-right and
    // bottom-left corners lie, so the picture moves with the shore.
    engine::Vector2 corner00, corner10, corner01;
    float shown = 0;
};

} // namespace topout
