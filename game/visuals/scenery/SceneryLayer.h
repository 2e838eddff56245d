#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"
#include "engine/render/Graphic.h"

#include <limits>

namespace engine {
class Camera;
}

namespace topout {

namespace scenery_style {
struct AreaStyle;
struct LayerStyle;
} // namespace scenery_style

// One layer of an area's backdrop at its depth behind the wall, drawn through the main camera
// (so it moves with parallax) by SceneryPainter from its style.
class SceneryLayer : public engine::Graphic {
public:
    const scenery_style::AreaStyle* area = nullptr;
    const scenery_style::LayerStyle* style = nullptr;
    // Where its ground ends: the depth of the next layer with ground; none (NaN) for the
    // nearest, whose ground runs on towards the camera.
    float groundEndDepth = std::numeric_limits<float>::quiet_NaN();
    int tier = 1;

    void Draw(engine::DrawContext& context) override;
    // Still but for water, spray, gulls and haze, which move; the quality tier is its look.
    bool Still() const override;
    uint64_t Look() const override { return static_cast<uint64_t>(tier); }
    // Through any camera into any list (the lake's reflection draws the layers behind it so).
    void Paint(const engine::Camera& camera, engine::DrawList& list, engine::ShapeBuilder& shapes,
               const engine::Affine2& target, engine::Vector2 screenSize, double time) const;

    // The plane where the layer's ground ends, in draw pixels; false when out of view.
    bool GroundEndView(const engine::Camera& camera, engine::Vector2 screenSize, engine::Affine2& view) const;
    // The screen rows the layer may cover, from its tallest feature down to the end of its
    // ground; false when it is out of view.
    bool ScreenSpan(const engine::Camera& camera, engine::Vector2 screenSize, float& top,
                    float& bottom) const;
};

} // namespace topout
