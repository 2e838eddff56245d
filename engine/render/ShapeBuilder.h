#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Affine2.h"
#include "engine/render/TextureId.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class DrawList;

// Appends shapes to a draw list as triangles with a soft rim: the rim's inner vertices carry
// the colour, its outer ones the same colour at alpha 0, and the rim straddles the true edge, so
// an edge looks smooth at any size and a shape on whole pixels still has crisp sides. All sizes
// are in the transform's input space; the rim and the segment counts are worked out on screen,
// after the transform, so a scaled or rotated shape stays smooth too.
//
// Shapes thinner than the rim (hairlines) are drawn one rim wide at lower alpha, which keeps
// their weight. Polygons must be convex (a pie is fine: it is fanned from its centre).
class ShapeBuilder {
public:
    explicit ShapeBuilder(DrawList& list);

    DrawList& list() { return *target; }
    void SetList(DrawList& list) { target = &list; }

    void SetTransform(const Affine2& m) { xform = m; }
    void ResetTransform() { xform = Affine2::Identity(); }
    const Affine2& transform() const { return xform; }
    // The width of the soft rim in screen pixels; 0 gives hard edges.
    void SetFeather(float pixels) { feather = pixels > 0 ? pixels : 0; }
    float featherWidth() const { return feather; }

    void Rect(Vector2 min, Vector2 size, Color color);
    void RoundedRect(Vector2 min, Vector2 size, float radius, Color color);
    void Circle(Vector2 center, float radius, Color color);
    void Ellipse(Vector2 center, Vector2 radii, Color color);
    void ConvexPolygon(std::span<const Vector2> points, Color color);
    // One colour a corner.
    void ConvexPolygon(std::span<const Vector2> points, std::span<const Color> colors);
    // A slice of a disc from `startRadians` turning `sweepRadians` (clockwise on screen when
    // positive); a full turn or more is a circle.
    void Pie(Vector2 center, float radius, float startRadians, float sweepRadians, Color color);

    // A line with round caps (a capsule).
    void Line(Vector2 from, Vector2 to, float thickness, Color color);
    // Mitred joins; round caps at the ends of an open line.
    void Polyline(std::span<const Vector2> points, float thickness, Color color, bool closed = false);
    // A circle's outline, centred on the radius.
    void Ring(Vector2 center, float radius, float thickness, Color color);
    // An arc of a ring with round ends (a timer's fill).
    void Arc(Vector2 center, float radius, float startRadians, float sweepRadians, float thickness,
             Color color);
    void RoundedRectOutline(Vector2 min, Vector2 size, float radius, float thickness, Color color);

    void VerticalGradient(Vector2 min, Vector2 size, Color top, Color bottom);
    void HorizontalGradient(Vector2 min, Vector2 size, Color left, Color right);

    // A picture: the texture's uvMin..uvMax across the rectangle, multiplied by `tint`.
    void TexturedQuad(TextureId texture, Vector2 min, Vector2 size, Vector2 uvMin = {0, 0},
                      Vector2 uvMax = {1, 1}, Color tint = {1, 1, 1, 1});

    // Segments of a full circle of this radius on screen: about 4 pixels each, 12 to 64.
    static int CircleSegments(float screenRadius);

private:
    // The filled polygon of screen points with its rim; `uvFromScreen` gives texture
    // coordinates when textured. Fanned from point 0.
    void FillScreen(TextureId texture, const Affine2* uvFromScreen);
    void StrokeScreen(float thickness, Color color, bool closed);
    void RoundedRectPoints(Vector2 min, Vector2 size, float radius);
    void EllipsePoints(Vector2 center, Vector2 radii, float start, float sweep, int segments, bool withCenter,
                       bool trueArea);
    uint32_t Push(Vector2 position, Vector2 uv, Color color);
    void Triangle(TextureId texture, uint32_t a, uint32_t b, uint32_t c);

    DrawList* target;
    Affine2 xform;
    float feather = 1;
    // Scratch, kept between shapes so building a frame does not allocate.
    std::vector<Vector2> local;
    std::vector<Vector2> screen;
    std::vector<Color> colors;
    std::vector<Vector2> offsets;
    std::vector<uint32_t> ids;
};

} // namespace engine
