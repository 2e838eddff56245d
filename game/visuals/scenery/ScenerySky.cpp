/*
 * Feeds the area's two sky colours to the renderer and paints the sun and clouds over them. Draw
 * runs Paint for the main camera without a gradient, while other callers can give Paint their own
 * target and ask for one. Both place things in the frame from SceneryProjection::SkyFrame, in
 * pixels from the middle of the horizon with y up. Without an area nothing is painted.
 */
#include "game/visuals/scenery/ScenerySky.h"

#include "engine/render/Renderer.h"
#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/scenery/SceneryPainter.h"
#include "game/visuals/scenery/SceneryProjection.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <cmath>

namespace topout {

namespace st = scenery_style;
using engine::Color;
using engine::Vector2;

ScenerySky::ScenerySky() { sortingOrder = st::kSkyOrder; }

void ScenerySky::OnEnable() { ApplyBackdrop(); }

void ScenerySky::LateUpdate() { ApplyBackdrop(); }

// Every frame: the backdrop belongs to whichever scenery is showing.
void ScenerySky::ApplyBackdrop() const {
    engine::Renderer* renderer = gameObject().runtime().renderer();
    if (!renderer || !area) return;
    renderer->backdropTop = area->skyTop;
    renderer->backdropBottom = area->skyHorizon;
}

// Uses the same placement as the sun in Paint, so the two must change together. On a 1000 x 500
// screen, x 0.78 and height 0.36 put the sun 280 pixels right of the horizon's middle and 180
// above it. Without a sun, point is left unwritten.
bool ScenerySky::SunPoint(const engine::Camera& camera, const st::AreaStyle& area, Vector2 screenSize,
                          Vector2& point) {
    if (!(area.sun.radius > 0)) return false;
    const engine::Affine2 sky = SceneryProjection::SkyFrame(camera, screenSize);
    point = sky.Apply({(area.sun.x - 0.5f) * screenSize.x, area.sun.height * screenSize.y});
    return true;
}

void ScenerySky::Draw(engine::DrawContext& context) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !area) return;
    const double time = gameObject().runtime().time().unscaledTime;
    context.open.ForEach(context.list, 0, context.screenSize.y, [&] {
        Paint(*camera, context.list, context.shapes, engine::Affine2::Identity(), context.screenSize, time,
              false);
    });
}

void ScenerySky::Paint(const engine::Camera& camera, engine::DrawList&, engine::ShapeBuilder& shapes,
                       const engine::Affine2& target, Vector2 screenSize, double time,
                       bool withGradient) const {
    if (!area) return;
    const engine::Affine2 sky = SceneryProjection::SkyFrame(camera, screenSize);
    if (withGradient) {
        shapes.SetTransform(target);
        // A camera that sees the sky upside down sees its gradient upside down too.
        const bool flipped = sky.d > 0;
        // Draw pixels grow downwards, so an upright camera gives the world's up a negative d and
        // keeps skyTop at the top. The gradient fills the screen rectangle, which is why it is
        // drawn before the sky transform is set.
        shapes.VerticalGradient({0, 0}, screenSize, flipped ? area->skyHorizon : area->skyTop,
                                flipped ? area->skyTop : area->skyHorizon);
    }
    // Sky coordinates: pixels from the middle of the horizon, y up.
    shapes.SetTransform(target * sky);
    const float w = screenSize.x, h = screenSize.y;
    if (area->sun.radius > 0) {
        const Vector2 sun{(area->sun.x - 0.5f) * w, area->sun.height * h};
        const float r = area->sun.radius * w;
        if (tier >= 1) {
            // Rings that overlap towards the disc build a soft glow.
            const int rings = tier >= 2 ? 5 : 3;
            // Largest ring first, from 3.2 down to 1.3 disc radii; with five rings each is 0.475
            // radii smaller than the last. At least three rings keep the divisor rings - 1 above
            // zero.
            for (int i = 0; i < rings; ++i) {
                const float at = static_cast<float>(i) / static_cast<float>(rings - 1);
                Color glow = area->sun.glow;
                // Sharing the alpha out by ring count keeps its sum at 2.2 times the style's alpha
                // on either tier: 0.44 each for five rings, about 0.73 each for three.
                glow.a *= 0.55f / static_cast<float>(rings) * 4;
                SceneryPainter::Blob(shapes, sun, {r * (3.2f - 1.9f * at), r * (3.2f - 1.9f * at)}, glow);
            }
        }
        SceneryPainter::Blob(shapes, sun, {r, r}, area->sun.disc);
    }
    // Tier 0 ends here, with the bare disc and no clouds.
    if (tier < 1) return;
    const st::CloudStyle& clouds = area->clouds;
    const float t = static_cast<float>(time);
    for (int i = 0; i < clouds.count; ++i) {
        // The seed depends only on the cloud's index and each property has its own salt, so a
        // cloud keeps its shape and height from frame to frame and only time moves it.
        const uint32_t seed = 0xC10D + static_cast<uint32_t>(i);
        // Each cloud drifts right and comes round again from the left.
        float across = SceneryPainter::Random(seed, i, 1) * 1.4f + clouds.drift * t;
        // Wraps into [-0.2, 1.2) screen widths: 1.5 becomes 0.1, then -0.1. A cloud is at most 0.3
        // wide, so under an upright camera its body jumps back while outside the screen.
        across = across - 1.4f * std::floor(across / 1.4f) - 0.2f;
        const float up = clouds.low + (clouds.high - clouds.low) * SceneryPainter::Random(seed, i, 2);
        const float width = w * (0.16f + 0.14f * SceneryPainter::Random(seed, i, 3));
        const float height = width * clouds.flatness;
        const Vector2 c{(across - 0.5f) * w, up * h};
        // Drawn before the body and set lower, so only a rim of shade shows beneath it.
        if (tier >= 2)
            SceneryPainter::Blob(shapes, {c.x, c.y - height * 0.12f}, {width * 0.5f, height * 0.32f},
                                 clouds.shade);
        SceneryPainter::Blob(shapes, {c.x, c.y}, {width * 0.5f, height * 0.3f}, clouds.color);
        // Puffs along the top.
        for (int p = 0; p < 3; ++p) {
            // Puffs sit at -0.28, 0 and 0.28 of the width, raised so that they rise above the
            // body's upper edge.
            const float at = -0.28f + 0.28f * static_cast<float>(p);
            const float r = height * (0.38f + 0.22f * SceneryPainter::Random(seed, p, 4));
            SceneryPainter::Blob(shapes, {c.x + at * width, c.y + height * 0.18f}, {r * 1.25f, r},
                                 clouds.color);
        }
    }
}

} // namespace topout
