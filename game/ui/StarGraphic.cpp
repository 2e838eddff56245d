/*
 * Takes the centre of the box and half its shorter side as the star's size, then either stacks
 * three filled stars (shadow, rim, fill) or strokes the outline alone. StarPoints returns the
 * outline in a fixed order, and FillStar relies on that order to split the star into convex
 * pieces.
 */
#include "game/ui/StarGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/ui/UiStyle.h"
#include "game/ui/HudStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace topout {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Ten points round the centre, outer and inner by turns, the first pointing straight up.
std::array<engine::Vector2, 10> StarPoints(engine::Vector2 centre, float outer) {
    std::array<engine::Vector2, 10> points;
    const float inner = outer * hud_style::kStarInner;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees starting at -90, which is up because y runs down. Point 1 lies at
        // -54 degrees, an inner corner to the upper right.
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 ? inner : outer;
        points[static_cast<size_t>(i)] = centre + engine::Vector2{std::cos(angle), std::sin(angle)} * r;
    }
    return points;
}

// The star as a pentagon and its five tips, every piece convex.
void FillStar(engine::ShapeBuilder& shapes, const std::array<engine::Vector2, 10>& p, engine::Color color) {
    const engine::Vector2 core[] = {p[1], p[3], p[5], p[7], p[9]};
    shapes.ConvexPolygon(core, color);
    for (size_t i = 0; i < 10; i += 2) {
        // An outer point between its two inner neighbours. i + 9 stands for i - 1 modulo ten, so
        // the first tip uses points 9, 0 and 1.
        const engine::Vector2 tip[] = {p[(i + 9) % 10], p[i], p[i + 1]};
        shapes.ConvexPolygon(tip, color);
    }
}

} // namespace

void StarGraphic::DrawUi(engine::UiPaint& paint) {
    if (paint.alpha <= 0 || paint.box.Empty()) return;
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const engine::Vector2 centre = paint.box.center();
    const float outer = std::min(paint.box.size.x, paint.box.size.y) * 0.5f;
    const float rim = std::max(1.0f, outer * 0.12f);
    const auto edge = StarPoints(centre, outer);
    namespace us = engine::ui_style;
    if (filled) {
        const auto shade =
            StarPoints(centre + engine::Vector2{1, 1} * (outer * 2 * us::kShadowOffset), outer);
        FillStar(shapes, shade, us::WithAlpha(us::kShadow, paint.alpha));
        FillStar(shapes, edge, us::WithAlpha(hud_style::kStarRim, paint.alpha));
        // Painted last and smaller, so the rim colour shows around it: outer 20 gives rim 2.4 and
        // a fill radius of 16.16.
        FillStar(shapes, StarPoints(centre, outer - rim * 1.6f),
                 us::WithAlpha(hud_style::kStarFill, paint.alpha));
        return;
    }
    shapes.Polyline(edge, rim, us::WithAlpha(hud_style::kStarHollow, paint.alpha), true);
}

} // namespace topout
