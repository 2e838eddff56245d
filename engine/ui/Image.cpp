/*
 * Draws a coloured shape or a texture into the box given by UiPaint, whole or cut to a fill
 * amount. DrawUi paints the picture first and a focus ring over it when one is due. DrawPicture
 * lays the shadow, then hands whole shapes and straight fills to DrawShape, the latter under a
 * clip, and partial radial fills to DrawRadial. Sizes kept in reference pixels are multiplied by
 * paint.scale before they meet the box.
 */
#include "engine/ui/Image.h"

#include "engine/render/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "engine/ui/focus/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Angle on screen (y down, clockwise positive) of each fill origin.
float OriginAngle(Image::FillOrigin origin) {
    switch (origin) {
    case Image::FillOrigin::Top:
        return -kPi / 2;
    case Image::FillOrigin::Right:
        return 0;
    case Image::FillOrigin::Bottom:
        return kPi / 2;
    case Image::FillOrigin::Left:
        return kPi;
    }
    return -kPi / 2;
}

} // namespace

void Image::DrawUi(UiPaint& paint) {
    DrawPicture(paint);
    // A picture that is a button on its own (no button look, no switch on it) rings itself.
    const GameObject& object = gameObject();
    const Button* button = object.GetComponent<Button>();
    if (!button || !FocusNavigator::HasFocus(*button) || object.GetComponent<ButtonGraphic>() ||
        object.GetComponent<Toggle>())
        return;
    // The ring follows the outline of the shape: with cornerRadius 24, scale 0.5 and a 200 x 40
    // box the radius is min(12, 20) = 12. Shapes other than the two rectangles get half the
    // shorter side.
    const float half = std::min(paint.box.size.x, paint.box.size.y) / 2;
    const float radius = shape == Shape::Rectangle          ? 0
                         : shape == Shape::RoundedRectangle ? std::min(cornerRadius * paint.scale, half)
                                                            : half;
    DrawFocusRing(paint, paint.box, radius);
}

void Image::DrawPicture(UiPaint& paint) {
    const Color tint = ui_style::WithAlpha(color, paint.alpha);
    if (tint.a <= 0) return;
    // Only Filled reads fillAmount. Its default is 0, so a Filled image shows nothing, not even
    // its shadow, until the amount is set.
    const float fill = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (!(fill > 0) || paint.box.Empty()) return;
    const UiBox& box = paint.box;

    if (dropShadow) {
        // The offset grows with the box height on both axes. The shadow is drawn before the clip
        // below, so a straight fill keeps the shadow of its whole shape.
        const UiBox shade{box.min + Vector2{1, 1} * (box.size.y * ui_style::kShadowOffset), box.size};
        const Color dark = ui_style::WithAlpha(ui_style::kShadow, paint.alpha);
        if (type == Type::Filled && fillMethod == FillMethod::Radial360)
            DrawRadial(paint, shade, dark, fill);
        else
            DrawShape(paint, shade, dark);
    }
    if (type == Type::Simple || fill >= 1) return DrawShape(paint, box, tint);
    if (fillMethod == FillMethod::Radial360) return DrawRadial(paint, box, tint, fill);

    // Straight fills: the shape, cut to the filled share of its box.
    UiBox part = box;
    // Origins other than Right, or Bottom for a vertical fill, grow from the left or top edge.
    // From the right, a box at x 100, 200 wide and a quarter full, shows 50 pixels starting at x
    // 250.
    if (fillMethod == FillMethod::Horizontal) {
        part.size.x = box.size.x * fill;
        if (fillOrigin == FillOrigin::Right) part.min.x = box.max().x - part.size.x;
    } else {
        part.size.y = box.size.y * fill;
        if (fillOrigin == FillOrigin::Bottom) part.min.y = box.max().y - part.size.y;
    }
    // The shape is still drawn at full size, so a partly filled bar keeps its rounded end instead
    // of being squeezed. The clip lasts until the function returns.
    ScopedUiClip cut(paint.context.list, part);
    DrawShape(paint, box, tint);
}

namespace {

// Five points up, the inner corners at the golden share of the radius. The pieces (a pentagon in
// the middle, one triangle a point) are laid hard-edged so no seam shows between them, and a
// soft line round the outline smooths the edge.
void DrawStar(ShapeBuilder& shapes, Vector2 centre, float radius, Color color) {
    constexpr float kInner = 0.382f;
    Vector2 outer[5], inner[5], outline[10];
    // Outer points lie 72 degrees apart from straight up, each inner corner 36 degrees after its
    // point; interleaved, they give the outline in drawing order.
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        const float b = a + kPi / 5;
        outer[i] = centre + Vector2{std::cos(a), std::sin(a)} * radius;
        inner[i] = centre + Vector2{std::cos(b), std::sin(b)} * (radius * kInner);
        outline[2 * i] = outer[i];
        outline[2 * i + 1] = inner[i];
    }
    const float feather = shapes.featherWidth();
    shapes.SetFeather(0);
    shapes.ConvexPolygon(inner, color);
    for (int i = 0; i < 5; ++i) {
        // (i + 4) % 5 is the inner corner before this point: for i = 0 the triangle is inner[4],
        // outer[0], inner[0].
        const Vector2 point[3] = {inner[(i + 4) % 5], outer[i], inner[i]};
        shapes.ConvexPolygon(point, color);
    }
    shapes.SetFeather(feather);
    shapes.Polyline(outline, 1, color, true);
}

} // namespace

void Image::DrawShape(UiPaint& paint, const UiBox& box, Color tint) {
    ShapeBuilder& shapes = paint.context.shapes;
    const float half = std::min(box.size.x, box.size.y) / 2;
    switch (shape) {
    case Shape::Rectangle:
        if (texture != kWhiteTexture)
            shapes.TexturedQuad(texture, box.min, box.size, {0, 0}, {1, 1}, tint);
        else
            shapes.Rect(box.min, box.size, tint);
        return;
    case Shape::RoundedRectangle:
        shapes.RoundedRect(box.min, box.size, std::min(cornerRadius * paint.scale, half), tint);
        return;
    case Shape::Ellipse:
        shapes.Ellipse(box.center(), box.size * 0.5f, tint);
        return;
    case Shape::Ring: {
        const float thickness = std::min(ringThickness * paint.scale, half);
        // The radius passed is that of the band's middle, so the outer edge touches the box: half
        // 50 and thickness 12 give radius 44, a band from 38 to 50.
        shapes.Ring(box.center(), half - thickness / 2, thickness, tint);
        return;
    }
    case Shape::Star: {
        const Color rim{tint.r * 0.72f, tint.g * 0.6f, tint.b * 0.45f, tint.a};
        DrawStar(shapes, box.center(), half, rim);
        DrawStar(shapes, box.center(), half * 0.8f, tint);
        return;
    }
    }
}

void Image::DrawRadial(UiPaint& paint, const UiBox& box, Color tint, float fill) {
    ShapeBuilder& shapes = paint.context.shapes;
    const float start = OriginAngle(fillOrigin);
    // With y down a positive sweep turns clockwise: a quarter fill from Top runs from -90 degrees
    // to 0, the right side.
    const float sweep = 2 * kPi * fill * (fillClockwise ? 1.0f : -1.0f);
    const float half = std::min(box.size.x, box.size.y) / 2;
    switch (shape) {
    case Shape::Ring: {
        const float thickness = std::min(ringThickness * paint.scale, half);
        shapes.Arc(box.center(), half - thickness / 2, start, sweep, thickness, tint);
        return;
    }
    case Shape::Ellipse: {
        // A circle's slice stretched into the ellipse.
        const Vector2 c = box.center();
        const Affine2 before = shapes.transform();
        // Applied from right to left: centre to the origin, stretch, move back, then the earlier
        // transform. A 200 x 100 box has half 50 and scales by {2, 1}. DrawPicture has already
        // turned away empty boxes, so half is above zero.
        shapes.SetTransform(before * Affine2::Translate(c) *
                            Affine2::Scale({box.size.x / 2 / half, box.size.y / 2 / half}) *
                            Affine2::Translate(-c));
        shapes.Pie(c, half, start, sweep, tint);
        shapes.SetTransform(before);
        return;
    }
    case Shape::Star:
    case Shape::Rectangle:
    case Shape::RoundedRectangle: {
        // A slice wide enough to reach every corner, cut to the box.
        ScopedUiClip cut(paint.context.list, box);
        // Half the diagonal plus a margin of 2: a 60 x 80 box gives 52.
        const float reach = std::sqrt(box.size.x * box.size.x + box.size.y * box.size.y) / 2 + 2;
        shapes.Pie(box.center(), reach, start, sweep, tint);
        return;
    }
    }
}

} // namespace engine
