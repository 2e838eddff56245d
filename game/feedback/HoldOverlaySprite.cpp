/*
 * Draws one overlay as a filled circle and a ring in the same colour, each with its own opacity
 * factor, and leaves early when the feature is off, the colour is fully transparent or the disc is
 * out of view.
 */
#include "game/feedback/HoldOverlaySprite.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/feedback/FeedbackStyle.h"
#include "game/feedback/RendererFeature.h"
#include "engine/render/CameraView.h"

#include <algorithm>

namespace topout {

namespace style = feedback_style;

HoldOverlaySprite::HoldOverlaySprite() { sortingOrder = style::kOverlayOrder; }

void HoldOverlaySprite::Draw(engine::DrawContext& context) {
    // A sprite without a feature is drawn as usual.
    if (feature && !feature->isActive) return;
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    if (alpha <= 0) return;
    const engine::CameraView& view = context.view;
    if (!view.camera) return;
    engine::Vector2 centre;
    float ppu = 0;
    if (!view.Project(transform().position(), centre, ppu)) return;
    // The scale is the diameter: scale 1 at a ppu of 100 gives a radius of 50.
    const float radius = 0.5f * transform().localScale.x * ppu;
    if (radius <= 0 || !view.OnScreen(centre, radius)) return;
    const engine::Color fill{color.r, color.g, color.b, alpha * style::kOverlayOpacity};
    const engine::Color rim{color.r, color.g, color.b, alpha * style::kOverlayRimOpacity};
    const float rimWidth = style::kOverlayRimWidth * ppu;
    context.shapes.Circle(centre, radius - rimWidth * 0.5f, fill);
    context.shapes.Ring(centre, radius - rimWidth * 0.5f, rimWidth, rim);
}

} // namespace topout
