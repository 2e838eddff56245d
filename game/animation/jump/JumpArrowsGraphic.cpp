/*
 * Turns three animated values into chevrons around the object's projected position, scaling sizes
 * in cells to screen units through the camera view. Drawing keeps no state between calls beyond
 * the property ids, so whatever drives the animator decides what shows. Transparent or off-screen
 * arrows are dropped before any shape is added.
 */
#include "game/animation/jump/JumpArrowsGraphic.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/animation/jump/JumpStyle.h"
#include "engine/render/CameraView.h"

#include <algorithm>
#include <array>

namespace topout {

namespace js = jump_style;

JumpArrowsGraphic::JumpArrowsGraphic() { sortingOrder = js::kArrowsOrder; }

void JumpArrowsGraphic::Draw(engine::DrawContext& context) {
    if (!animator) return;
    // Looked up on the first draw that has an animator, then shared by all instances.
    static const int spreadId = engine::AnimationPropertyId(js::kSpread);
    static const int glowId = engine::AnimationPropertyId(js::kGlow);
    static const int alphaId = engine::AnimationPropertyId(js::kAlpha);
    const float alpha = std::clamp(animator->Value(alphaId, 0), 0.0f, 1.0f);
    if (alpha <= 0) return;
    const engine::CameraView& view = context.view;
    engine::Vector2 centre;
    float ppu = 0;
    if (!view.Project(transform().position(), centre, ppu)) return;
    // Spread is not clamped here: 0 puts the tips 0.42 cells out, 0.5 puts them 0.785 out and 1
    // puts them 1.15 out.
    const float reach = js::kArrowNear + (js::kArrowFar - js::kArrowNear) * animator->Value(spreadId, 0);
    if (!view.OnScreen(centre, (reach + js::kArrowDepth) * ppu)) return;
    const float glow = std::clamp(animator->Value(glowId, 0), 0.0f, 1.0f);

    // Right, left, up; draw points have y down.
    static constexpr std::array<engine::Vector2, 3> kDirections{{{1, 0}, {-1, 0}, {0, -1}}};
    engine::Color ink = engine::Color::Lerp(js::kArrow, js::kGlowColour, glow);
    ink.a *= alpha;
    engine::Color shade = js::kArrowShade;
    shade.a *= alpha;
    engine::Color halo = js::kGlowColour;
    // Fades with opacity and glow together: alpha 0.5 at full glow gives 0.2, and no glow gives 0,
    // which skips the circles below.
    halo.a *= alpha * glow * 0.4f;
    // The floor keeps distant arrows from thinning away; at 75 pixels a cell the stroke is 5.25.
    const float stroke = std::max(1.5f, js::kArrowStroke * ppu);
    for (const engine::Vector2 d : kDirections) {
        const engine::Vector2 side{-d.y, d.x};
        const engine::Vector2 tip = centre + d * (reach * ppu);
        const engine::Vector2 back = tip - d * (js::kArrowDepth * ppu);
        const std::array<engine::Vector2, 3> chevron{back + side * (js::kArrowWidth * 0.5f * ppu), tip,
                                                     back - side * (js::kArrowWidth * 0.5f * ppu)};
        if (halo.a > 0) context.shapes.Circle(tip - d * (js::kArrowDepth * 0.5f * ppu), js::kGlowRadius * ppu, halo);
        context.shapes.Polyline(chevron, stroke * 1.8f, shade);
        context.shapes.Polyline(chevron, stroke, ink);
    }
}

} // namespace topout
