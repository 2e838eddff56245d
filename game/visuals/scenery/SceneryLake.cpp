#include "game/visuals/scenery/SceneryLake.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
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

namespace st = scenery_style;
using engine::Vector2;

void SceneryLake::Capture(const engine::Camera& camera, engine::TextureId target) {
    engine::Runtime& rt = gameObject().runtime();
    engine::Renderer* renderer = rt.renderer();
    const engine::Camera* main = engine::Camera::main();
    if (!renderer || !main || !style || target == engine::kWhiteTexture) return;
    const Vector2 screen = rt.input.screenSize;
    engine::Affine2 shore;
    if (!SceneryProjection::LayerView(*main, style->depth, screen, shore)) return;
    const int w = std::max(8, static_cast<int>(std::lround(screen.x)));
    const int h = std::max(8, static_cast<int>(std::lround(screen.y)));

    // The reflection camera is turned over, so its picture comes out mirrored left to right:
    // drawn mirrored back, it lies pixel for pixel on the screen, which draws fastest.
    const engine::Affine2 unmirror =
        engine::Affine2::Translate({screen.x, 0}) * engine::Affine2::Scale({-1, 1});
    engine::DrawList list;
    engine::ShapeBuilder shapes(list);
    const double time = rt.time().unscaledTime;
    if (const ScenerySky* s = sky.Get()) s->Paint(camera, list, shapes, unmirror, screen, time, true);
    for (const engine::Ref<SceneryLayer>& layer : mirrored)
        if (const SceneryLayer* l = layer.Get()) l->Paint(camera, list, shapes, unmirror, screen, time);
    // Still water shows the world darker and tinged with its own colour.
    shapes.ResetTransform();
    shapes.Rect({0, 0}, screen, style->extra.a > 0 ? style->extra : st::kReflectionVeil);
    renderer->RenderToTexture(list, target, w, h);

    texture = target;
    width = w;
    height = h;
    // The picture covered the screen as the main camera saw it; pin it to the far shore.
    const engine::Affine2 back = shore.Inverse();
    corner00 = back.Apply({0, 0});
    corner10 = back.Apply({screen.x, 0});
    corner01 = back.Apply({0, screen.y});
    hasReflection = true;
}

void SceneryLake::Update() {
    if (!hasReflection || shown >= 1) return;
    shown = std::min(1.0f, shown + gameObject().runtime().time().unscaledDeltaTime / st::kReflectionFadeIn);
}

void SceneryLake::Draw(engine::DrawContext& context) {
    // Once the reflection has faded in, it hides the water's own paint: that is left out.
    if (!hasReflection || shown < 1) SceneryLayer::Draw(context);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !style || tier < style->minTier) return;
    engine::Affine2 view, end;
    if (!SceneryProjection::LayerView(*camera, style->depth, context.screenSize, view)) return;
    if (!GroundEndView(*camera, context.screenSize, end)) return;
    const float top = view.Apply({0, st::kGroundY}).y, bottom = end.Apply({0, st::kGroundY}).y;
    context.open.ForEach(context.list, std::min(top, bottom),
                                  std::max(top, bottom), [&] {
                                      DrawReflection(context, view, end);
                                      DrawRipples(context, view, end);
                                      DrawGlitter(context, *camera, view, end);
                                  });
}

void SceneryLake::DrawReflection(engine::DrawContext& context, const engine::Affine2& view,
                                 const engine::Affine2& end) {
    if (!hasReflection || shown <= 0) return;
    // Only the water shows it: from the far shore's line to the near bank's.
    const float top = view.Apply({0, st::kGroundY}).y, bottom = end.Apply({0, st::kGroundY}).y;
    const float y0 = std::max(0.0f, std::floor(std::min(top, bottom)));
    const float y1 = std::min(context.screenSize.y, std::ceil(std::max(top, bottom)));
    if (y1 <= y0) return;
    // Where the captured screen lies now, on whole pixels so its texels meet pixels one to one.
    const Vector2 a = view.Apply(corner00), b = view.Apply(corner10), c = view.Apply(corner01);
    const Vector2 origin{std::round(a.x), std::round(a.y)};
    const Vector2 size{b.x - a.x, c.y - a.y};
    if (!(size.x > 0) || !(size.y > 0)) return;
    // The rows of the picture that fall on the water.
    const float v0 = std::clamp((y0 - origin.y) / size.y, 0.0f, 1.0f),
                v1 = std::clamp((y1 - origin.y) / size.y, 0.0f, 1.0f);
    if (!(v1 > v0)) return;
    engine::Color tint{1, 1, 1, 1 - (1 - shown) * (1 - shown)};
    context.shapes.ResetTransform();
    context.shapes.SetFeather(0);
    context.shapes.TexturedQuad(texture, {origin.x, origin.y + v0 * size.y}, {size.x, (v1 - v0) * size.y},
                                {0, v0}, {1, v1}, tint);
    context.shapes.SetFeather(1);
}

void SceneryLake::DrawRipples(engine::DrawContext& context, const engine::Affine2& view,
                              const engine::Affine2& end) {
    if (tier < 1 || style->shade.a <= 0) return;
    const float top = view.Apply({0, st::kGroundY}).y, bottom = end.Apply({0, st::kGroundY}).y;
    if (!(bottom > top)) return;
    const float w = context.screenSize.x, t = static_cast<float>(gameObject().runtime().time().unscaledTime);
    const int count = tier >= 2 ? 18 : 10;
    for (int j = 0; j < count; ++j) {
        const float near = SceneryPainter::Random(style->seed, j, 21);
        const float y = top + (bottom - top) * (0.08f + 0.9f * near * near);
        const float x = w * SceneryPainter::Random(style->seed, j, 22);
        const float half = w * (0.04f + 0.1f * near);
        engine::Color c = style->shade;
        c.a *= 0.6f + 0.4f * std::sin(t * 0.8f + static_cast<float>(j) * 1.7f);
        SceneryPainter::Dash(context.shapes, {x - half, y}, {x + half, y}, 1 + 1.5f * near, c);
    }
}

// Water that catches the sun shows its glitter over the mirrored world too.
void SceneryLake::DrawGlitter(engine::DrawContext& context, const engine::Camera& camera, const engine::Affine2& view,
                              const engine::Affine2& end) {
    engine::Vector2 sun;
    if (!hasReflection || style->accent.a <= 0 || !area ||
        !ScenerySky::SunPoint(camera, *area, context.screenSize, sun))
        return;
    SceneryFrame frame{context.list, context.shapes, engine::Affine2::Identity(), context.screenSize, view, end, tier,
                       gameObject().runtime().time().unscaledTime};
    frame.sunX = sun.x;
    SceneryPainter(frame, *style).Glitter();
    context.shapes.ResetTransform();
}

} // namespace topout
