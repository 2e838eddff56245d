/*
 * Turns a layer's style and depth into a painted strip of the screen. Draw works out which rows
 * the layer can touch, then has Paint run inside the open parts of those rows; the lake calls
 * Paint directly with its own camera, list and target transform. Both paths build two views, one
 * at the layer's own depth and one where its ground ends, and hand them to SceneryPainter in a
 * SceneryFrame. A missing style, too low a tier or a failed view means nothing is drawn.
 */
#include "game/visuals/scenery/SceneryLayer.h"

#include "engine/render/ScreenRegions.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/scenery/SceneryPainter.h"
#include "game/visuals/scenery/SceneryProjection.h"
#include "game/visuals/scenery/ScenerySky.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <algorithm>
#include <cmath>

namespace topout {

bool SceneryLayer::GroundEndView(const engine::Camera& camera, engine::Vector2 screenSize,
                                 engine::Affine2& view) const {
    // The nearest ground runs right up to the camera, well below the bottom of the screen.
    const float depth =
        std::isnan(groundEndDepth) ? -0.9f * SceneryProjection::CameraDistance(camera) : groundEndDepth;
    return SceneryProjection::LayerView(camera, depth, screenSize, view);
}

bool SceneryLayer::ScreenSpan(const engine::Camera& camera, engine::Vector2 screenSize, float& top,
                              float& bottom) const {
    engine::Affine2 view, end;
    if (!style || !SceneryProjection::LayerView(camera, style->depth, screenSize, view) ||
        !GroundEndView(camera, screenSize, end))
        return false;
    // No feature stands taller than this over its ground.
    const float reach = style->height * 1.6f + 0.5f, g = scenery_style::kGroundY;
    // A style height of 5 gives a reach of 8.5 above the ground line. All three rows go into the
    // minimum and maximum, so neither edge depends on which one lands highest on screen.
    const float ys[] = {view.Apply({0, g + reach}).y, view.Apply({0, g}).y, end.Apply({0, g}).y};
    top = std::min({ys[0], ys[1], ys[2]});
    bottom = std::max({ys[0], ys[1], ys[2]});
    return true;
}

bool SceneryLayer::Still() const {
    using K = scenery_style::SceneryKind;
    // A layer without a style counts as moving.
    if (!style) return false;
    switch (style->kind) {
    case K::Sea:
    case K::Lake:
    case K::Spray:
    case K::Gulls:
    case K::Haze:
        return false;
    // A new kind lands here and counts as still, so one that animates with time needs its own case
    // above.
    default:
        return true;
    }
}

void SceneryLayer::Draw(engine::DrawContext& context) {
    const engine::Camera* camera = engine::Camera::main();
    float top = 0, bottom = 0;
    if (!camera || !style || tier < style->minTier || !ScreenSpan(*camera, context.screenSize, top, bottom))
        return;
    const double time = gameObject().runtime().time().unscaledTime;
    context.open.ForEach(context.list, top, bottom, [&] {
        Paint(*camera, context.list, context.shapes, engine::Affine2::Identity(), context.screenSize, time);
    });
}

void SceneryLayer::Paint(const engine::Camera& camera, engine::DrawList& list, engine::ShapeBuilder& shapes,
                         const engine::Affine2& target, engine::Vector2 screenSize, double time) const {
    // Repeated from Draw because SceneryLake::Capture comes here without passing through it.
    if (!style || tier < style->minTier) return;
    engine::Affine2 view, end;
    if (!SceneryProjection::LayerView(camera, style->depth, screenSize, view)) return;
    if (!GroundEndView(camera, screenSize, end)) return;
    SceneryFrame frame{list, shapes, target, screenSize, view, end, tier, time};
    engine::Vector2 sun;
    // Without an area or a sun point, sunX keeps the frame's default.
    if (area && ScenerySky::SunPoint(camera, *area, screenSize, sun)) frame.sunX = sun.x;
    SceneryPainter(frame, *style).Paint();
    // The painter leaves its own transform set on the shared builder, which would shift whatever
    // is drawn next.
    shapes.ResetTransform();
}

} // namespace topout
