/*
 * Draws the landing mat as flat projected quads and keeps a box collider matched to it. Extent is
 * the one source of the mat's span: the bounds, the look value and the drawing all start from it,
 * so picture and collider agree when the wall changes.
 */
#include "game/visuals/wall/LandingZoneGraphic.h"

#include "engine/physics/Physics.h"

#include "engine/render/ShapeBuilder.h"
#include "game/visuals/wall/WallGraphic.h"
#include "game/visuals/wall/WallStyle.h"
#include "engine/render/CameraView.h"

namespace topout {

namespace style = wall_style;
using engine::Vector2;
using engine::Vector3;

namespace {

// Projects all four corners or fails; after a failure `out` may be partly filled and must not be
// drawn.
bool Quad(const engine::CameraView& view, const Vector3 (&world)[4], Vector2 (&out)[4]) {
    float ppu = 0;
    for (int i = 0; i < 4; ++i)
        if (!view.Project(world[i], out[i], ppu)) return false;
    return true;
}

// Width is in world units, scaled by the mean of both ends: 0.04 at 50 and 30 pixels a unit gives
// 1.6 pixels.
void Seam(engine::ShapeBuilder& s, const engine::CameraView& view, Vector3 from, Vector3 to, float width,
          engine::Color c) {
    Vector2 a, b;
    float ppuA = 0, ppuB = 0;
    if (view.Project(from, a, ppuA) && view.Project(to, b, ppuB))
        s.Line(a, b, width * (ppuA + ppuB) * 0.5f, c);
}

} // namespace

LandingZoneGraphic::LandingZoneGraphic() { sortingOrder = style::kLandingZoneOrder; }

LandingZoneGraphic::Span LandingZoneGraphic::Extent() const {
    if (!wall) return {left, right, top};
    const WallGraphic::Extent w = wall->Bounds();
    return {w.left - overhang, w.right + overhang, w.bottom};
}

// With no wall and the default fields the box runs from (-2.5, -2.7, -1.4) to (6.5, -1.5, 0).
engine::Vector3 LandingZoneGraphic::BoundsMin() const {
    const Span span = Extent();
    return {span.left, span.top - thickness, -depth};
}

engine::Vector3 LandingZoneGraphic::BoundsMax() const {
    const Span span = Extent();
    return {span.right, span.top, 0};
}

void LandingZoneGraphic::Update() {
    if (!collider) return;
    collider->min = BoundsMin();
    collider->max = BoundsMax();
}

// Mixes in the values Draw takes from this object and its wall. Alpha of the light is left out
// because Lit keeps the paint's own alpha. A new field that changes the drawing belongs in this
// list too.
uint64_t LandingZoneGraphic::Look() const {
    const Span span = Extent();
    uint64_t look = 0;
    for (float v : {span.left, span.right, span.top, thickness, depth, light.r, light.g, light.b})
        look = engine::MixLook(look, v);
    return look;
}

void LandingZoneGraphic::Draw(engine::DrawContext& context) {
    const engine::CameraView& view = context.view;
    if (!view.camera) return;
    engine::ShapeBuilder& s = context.shapes;
    const auto [left, right, top] = Extent();
    const float front = -depth, bottom = top - thickness;
    const auto Lit = [this](engine::Color c) { return engine::Color{c.r * light.r, c.g * light.g, c.b * light.b, c.a}; };

    // The top of the mat: seen from above by a perspective camera, edge-on by a flat one.
    const Vector3 upper[] = {{left, top, 0}, {right, top, 0}, {right, top, front}, {left, top, front}};
    Vector2 upperOnScreen[4];
    if (Quad(view, upper, upperOnScreen)) s.ConvexPolygon(upperOnScreen, Lit(style::kMatTop));

    const Vector3 face[] = {
        {left, top, front}, {right, top, front}, {right, bottom, front}, {left, bottom, front}};
    Vector2 faceOnScreen[4];
    if (Quad(view, face, faceOnScreen)) {
        // One shade per corner, in the order of `face`: the top pair plain, the bottom pair
        // darker, so the front dims downwards.
        const engine::Color shades[] = {Lit(style::kMat), Lit(style::kMat), Lit(style::Darker(style::kMat, 0.25f)),
                                        Lit(style::Darker(style::kMat, 0.25f))};
        s.ConvexPolygon(faceOnScreen, shades);
    }

    // The sections are sewn together; a piping runs along the front edge.
    for (float x = left + style::kMatSectionCells; x < right; x += style::kMatSectionCells) {
        // Each seam crosses the top and then runs down the front, meeting at the front edge.
        Seam(s, view, {x, top, 0}, {x, top, front}, 0.04f, Lit(style::kMatSeam));
        Seam(s, view, {x, top, front}, {x, bottom, front}, 0.04f, Lit(style::kMatSeam));
    }
    // Drawn last, so the piping covers the joints of the seams.
    Seam(s, view, {left, top, front}, {right, top, front}, 0.07f, Lit(style::kMatPiping));
}

} // namespace topout
