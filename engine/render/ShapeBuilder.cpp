#include "engine/render/ShapeBuilder.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;
// Points closer than this on screen are one point.
constexpr float kSamePoint = 1e-3f;
// A sharp corner's rim may reach this far out, in rim halves, before it is cut short.
constexpr float kMinMiterDot = 0.25f;

float CrossZ(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool Near(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() <= kSamePoint * kSamePoint; }
Color Clear(Color c) { return {c.r, c.g, c.b, 0}; }

float SignedArea(const std::vector<Vector2>& p, size_t n) {
    float twice = 0;
    for (size_t i = 0; i < n; ++i)
        twice += CrossZ(p[i], p[(i + 1) % n]);
    return twice / 2;
}

// The offset of a corner that moves both of its edges out by one unit: the sum of their unit
// normals, stretched to reach both lines, and cut short at needle-sharp corners.
Vector2 Miter(Vector2 normalBefore, Vector2 normalAfter) {
    const Vector2 sum = normalBefore + normalAfter;
    const float reach = std::max(Dot(sum, normalAfter), kMinMiterDot);
    return sum / reach;
}

// Drops repeated points (and their colours); `closed` also drops a last point equal to the
// first. A non-finite point spoils the whole shape: nothing is drawn.
size_t Tidy(std::vector<Vector2>& points, std::vector<Color>* colors, bool closed) {
    size_t n = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!Finite(points[i])) return 0;
        if (n > 0 && Near(points[i], points[n - 1])) continue;
        points[n] = points[i];
        if (colors) (*colors)[n] = (*colors)[i];
        ++n;
    }
    while (closed && n > 1 && Near(points[n - 1], points[0]))
        --n;
    return n;
}

// How much further out a polygon's corners go than the curve they stand for, so the polygon
// covers the curve's area: flat segments would otherwise shave small circles visibly thinner.
float AreaTrue(float stepRadians) {
    const float step = std::fabs(stepRadians);
    return step > 1e-4f ? std::sqrt(step / std::sin(step)) : 1.0f;
}

} // namespace

ShapeBuilder::ShapeBuilder(DrawList& list) : target(&list) {}

int ShapeBuilder::CircleSegments(float screenRadius) {
    if (!(screenRadius > 0)) return 12;
    const float wanted = std::ceil(kTwoPi * std::min(screenRadius, 1e4f) / 4);
    return std::clamp(static_cast<int>(wanted), 12, 64);
}

uint32_t ShapeBuilder::Push(Vector2 position, Vector2 uv, Color color) {
    target->vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(target->vertices.size() - 1);
}

void ShapeBuilder::Triangle(TextureId texture, uint32_t a, uint32_t b, uint32_t c) {
    target->AddTriangle(texture, a, b, c);
}

// ---- filled shapes ----

void ShapeBuilder::FillScreen(TextureId texture, const Affine2* uvFromScreen) {
    const size_t n = Tidy(screen, &colors, true);
    if (n < 3) return;
    const float area = SignedArea(screen, n);
    if (!(std::fabs(area) > 1e-6f)) return;
    auto uvAt = [&](Vector2 p) { return uvFromScreen ? uvFromScreen->Apply(p) : Vector2{}; };

    ids.clear();
    if (feather <= 0) {
        for (size_t i = 0; i < n; ++i)
            ids.push_back(Push(screen[i], uvAt(screen[i]), colors[i]));
        for (size_t i = 1; i + 1 < n; ++i)
            Triangle(texture, ids[0], ids[i], ids[i + 1]);
        return;
    }

    // Outward unit normals of each edge, then each corner's offset. The room is how far the
    // edges can move in before they pass the middle.
    const float side = area > 0 ? 1.0f : -1.0f;
    Vector2 middle{};
    for (size_t i = 0; i < n; ++i)
        middle += screen[i] / static_cast<float>(n);
    float room = std::numeric_limits<float>::max();
    offsets.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 edge = screen[(i + 1) % n] - screen[i];
        offsets[i] = Vector2{edge.y, -edge.x}.Normalized() * side; // normal of edge i, for now
        room = std::min(room, Dot(screen[i] - middle, offsets[i]));
    }
    Vector2 lastNormal = offsets[n - 1];
    for (size_t i = 0; i < n; ++i) {
        const Vector2 normal = offsets[i];
        offsets[i] = Miter(lastNormal, normal);
        lastNormal = normal;
    }

    // A shape thinner than its rim cannot move its edges in by half a rim: they move in as far as
    // there is room (a dot becomes a cone, a sliver a ridge), and the colour is made fainter so
    // the shape keeps its true weight.
    // (Only convex shapes are measured so; a pie past a half turn is never that thin.)
    const float half = feather / 2;
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        convex = CrossZ(screen[(i + 1) % n] - screen[i], screen[(i + 2) % n] - screen[(i + 1) % n]) * side >=
                 -1e-4f;
    const float inset = convex ? std::clamp(room, 0.0f, half) : half;
    ids.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 inner = screen[i] - offsets[i] * inset;
        const Vector2 outer = screen[i] + offsets[i] * half;
        ids[2 * i] = Push(inner, uvAt(inner), colors[i]);
        ids[2 * i + 1] = Push(outer, uvAt(outer), Clear(colors[i]));
    }
    if (inset < half) {
        // The drawn weight: the inner polygon at full strength, the rim's triangles at the mean
        // of their corners (one third and two thirds).
        const Vertex* v = target->vertices.data() + ids[0];
        auto area2 = [&](size_t a, size_t b, size_t c) {
            return std::fabs(CrossZ(v[b].position - v[a].position, v[c].position - v[a].position));
        };
        float drawn = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            if (i > 0 && i + 1 < n) drawn += area2(0, 2 * i, 2 * i + 2);
            drawn += area2(2 * i, 2 * i + 1, 2 * j + 1) / 3 + area2(2 * i, 2 * j + 1, 2 * j) * 2 / 3;
        }
        const float weight = std::min(1.0f, 2 * std::fabs(area) / std::max(drawn, 1e-6f));
        for (size_t i = 0; i < n; ++i)
            target->vertices[ids[2 * i]].color.a *= weight;
    }
    for (size_t i = 1; i + 1 < n; ++i)
        Triangle(texture, ids[0], ids[2 * i], ids[2 * i + 2]);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        Triangle(texture, ids[2 * i], ids[2 * i + 1], ids[2 * j + 1]);
        Triangle(texture, ids[2 * i], ids[2 * j + 1], ids[2 * j]);
    }
}

void ShapeBuilder::Rect(Vector2 min, Vector2 size, Color color) {
    const Color corners[4] = {color, color, color, color};
    const Vector2 points[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    ConvexPolygon(points, corners);
}

void ShapeBuilder::VerticalGradient(Vector2 min, Vector2 size, Color top, Color bottom) {
    const Color corners[4] = {top, top, bottom, bottom};
    const Vector2 points[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    ConvexPolygon(points, corners);
}

void ShapeBuilder::HorizontalGradient(Vector2 min, Vector2 size, Color left, Color right) {
    const Color corners[4] = {left, right, right, left};
    const Vector2 points[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    ConvexPolygon(points, corners);
}

void ShapeBuilder::ConvexPolygon(std::span<const Vector2> points, Color color) {
    if (color.a <= 0) return;
    screen.clear();
    colors.assign(points.size(), color);
    for (Vector2 p : points)
        screen.push_back(xform.Apply(p));
    FillScreen(kWhiteTexture, nullptr);
}

void ShapeBuilder::ConvexPolygon(std::span<const Vector2> points, std::span<const Color> corners) {
    if (corners.size() != points.size()) return;
    if (std::all_of(corners.begin(), corners.end(), [](Color c) { return c.a <= 0; })) return;
    screen.clear();
    colors.assign(corners.begin(), corners.end());
    for (Vector2 p : points)
        screen.push_back(xform.Apply(p));
    FillScreen(kWhiteTexture, nullptr);
}

void ShapeBuilder::EllipsePoints(Vector2 center, Vector2 radii, float start, float sweep, int segments,
                                 bool withCenter, bool trueArea) {
    local.clear();
    if (withCenter) local.push_back(center);
    // A full turn repeats its first point; a slice keeps both ends.
    const int count = withCenter ? segments + 1 : segments;
    const float step = sweep / static_cast<float>(segments);
    const Vector2 reach = radii * (trueArea ? AreaTrue(step) : 1.0f);
    for (int i = 0; i < count; ++i) {
        const float angle = start + step * static_cast<float>(i);
        local.push_back({center.x + reach.x * std::cos(angle), center.y + reach.y * std::sin(angle)});
    }
}

void ShapeBuilder::Ellipse(Vector2 center, Vector2 radii, Color color) {
    if (color.a <= 0 || !(radii.x > 0) || !(radii.y > 0)) return;
    const int segments = CircleSegments(std::max(radii.x, radii.y) * xform.MaxScale());
    EllipsePoints(center, radii, 0, kTwoPi, segments, false, true);
    ConvexPolygon(local, color);
}

void ShapeBuilder::Circle(Vector2 center, float radius, Color color) {
    Ellipse(center, {radius, radius}, color);
}

void ShapeBuilder::Pie(Vector2 center, float radius, float startRadians, float sweepRadians, Color color) {
    if (!(std::fabs(sweepRadians) < kTwoPi)) return Circle(center, radius, color);
    if (color.a <= 0 || !(radius > 0) || sweepRadians == 0) return;
    const float share = std::fabs(sweepRadians) / kTwoPi;
    const int segments =
        std::max(2, static_cast<int>(std::ceil(CircleSegments(radius * xform.MaxScale()) * share)));
    EllipsePoints(center, {radius, radius}, startRadians, sweepRadians, segments, true, true);
    ConvexPolygon(local, color);
}

void ShapeBuilder::RoundedRectPoints(Vector2 min, Vector2 size, float radius) {
    local.clear();
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    const float onScreen = radius * xform.MaxScale();
    if (!(onScreen >= 0.5f)) {
        local = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
        return;
    }
    const int steps = std::clamp(static_cast<int>(std::ceil(kPi / 2 * onScreen / 4)), 1, 16);
    const Vector2 centers[4] = {{min.x + radius, min.y + radius},
                                {min.x + size.x - radius, min.y + radius},
                                {min.x + size.x - radius, min.y + size.y - radius},
                                {min.x + radius, min.y + size.y - radius}};
    // Clockwise on screen from the top-left corner's left end.
    for (int corner = 0; corner < 4; ++corner) {
        const float from = kPi + corner * (kPi / 2);
        for (int i = 0; i <= steps; ++i) {
            const float angle = from + (kPi / 2) * static_cast<float>(i) / static_cast<float>(steps);
            local.push_back(
                {centers[corner].x + radius * std::cos(angle), centers[corner].y + radius * std::sin(angle)});
        }
    }
}

void ShapeBuilder::RoundedRect(Vector2 min, Vector2 size, float radius, Color color) {
    if (!(size.x > 0) || !(size.y > 0)) return;
    RoundedRectPoints(min, size, radius);
    ConvexPolygon(local, color);
}

void ShapeBuilder::TexturedQuad(TextureId texture, Vector2 min, Vector2 size, Vector2 uvMin, Vector2 uvMax,
                                Color tint) {
    if (tint.a <= 0 || !(size.x != 0) || !(size.y != 0)) return;
    const Vector2 points[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    screen.clear();
    for (Vector2 p : points)
        screen.push_back(xform.Apply(p));
    colors.assign(4, tint);
    // Texture coordinates follow the quad's own axes, so the rim samples just beyond the edge
    // (clamped) and a quad on whole pixels maps texels one to one.
    const Vector2 uvPerUnit{(uvMax.x - uvMin.x) / size.x, (uvMax.y - uvMin.y) / size.y};
    const Affine2 uvFromLocal{
        uvPerUnit.x, 0, 0, uvPerUnit.y, uvMin.x - min.x * uvPerUnit.x, uvMin.y - min.y * uvPerUnit.y};
    const Affine2 uvFromScreen = uvFromLocal * xform.Inverse();
    FillScreen(texture, &uvFromScreen);
}

// ---- strokes ----

void ShapeBuilder::StrokeScreen(float thickness, Color color, bool closed) {
    const size_t n = Tidy(screen, nullptr, closed);
    if (n == 0 || !(thickness > 0) || color.a <= 0) return;
    if (n == 1) {
        // A line of no length is its round caps: a dot.
        const Vector2 at = screen[0];
        const int segments = CircleSegments(thickness / 2);
        const float radius = thickness / 2 * AreaTrue(kTwoPi / static_cast<float>(segments));
        screen.clear();
        for (int i = 0; i < segments; ++i) {
            const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
            screen.push_back({at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)});
        }
        colors.assign(screen.size(), color);
        return FillScreen(kWhiteTexture, nullptr);
    }
    if (n < 3) closed = false;

    // Hairlines are drawn one rim wide and fainter.
    const float width = std::max(thickness, feather);
    Color solid = color;
    solid.a *= thickness / width;
    const Color clear = Clear(solid);
    const float innerHalf = width / 2 - feather / 2;
    const float outerHalf = width / 2 + feather / 2;
    const bool core = innerHalf > 0;
    const bool rim = feather > 0;

    // Left-hand unit normal of each segment, then each point's offset.
    const size_t segments = closed ? n : n - 1;
    offsets.resize(n);
    auto segmentNormal = [&](size_t i) {
        const Vector2 along = (screen[(i + 1) % n] - screen[i]).Normalized();
        return Vector2{-along.y, along.x};
    };
    for (size_t i = 0; i < n; ++i) {
        if (!closed && i == 0)
            offsets[i] = segmentNormal(0);
        else if (!closed && i == n - 1)
            offsets[i] = segmentNormal(n - 2);
        else
            offsets[i] = Miter(segmentNormal((i + n - 1) % n), segmentNormal(i));
    }

    // Four vertices a point, left to right: outer, inner, inner, outer (one middle one when the
    // line has no solid core).
    const uint32_t first = static_cast<uint32_t>(target->vertices.size());
    const uint32_t stride = core ? 4 : 3;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = screen[i], o = offsets[i];
        Push(p + o * outerHalf, {}, clear);
        if (core) {
            Push(p + o * innerHalf, {}, solid);
            Push(p - o * innerHalf, {}, solid);
        } else {
            Push(p, {}, solid);
        }
        Push(p - o * outerHalf, {}, clear);
    }
    auto outerL = [&](size_t i) { return first + static_cast<uint32_t>(i) * stride; };
    auto innerL = [&](size_t i) { return outerL(i) + 1; };
    auto innerR = [&](size_t i) { return outerL(i) + (core ? 2 : 1); };
    auto outerR = [&](size_t i) { return outerL(i) + stride - 1; };
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % n;
        if (core) {
            Triangle(kWhiteTexture, innerL(i), innerR(i), innerR(j));
            Triangle(kWhiteTexture, innerL(i), innerR(j), innerL(j));
        }
        if (rim) {
            Triangle(kWhiteTexture, outerL(i), innerL(i), innerL(j));
            Triangle(kWhiteTexture, outerL(i), innerL(j), outerL(j));
            Triangle(kWhiteTexture, innerR(i), outerR(i), outerR(j));
            Triangle(kWhiteTexture, innerR(i), outerR(j), innerR(j));
        }
    }
    if (closed) return;

    // Round caps: half discs from the left side round to the right, through the line's end.
    const int capSteps = std::max(2, CircleSegments(outerHalf) / 2);
    for (int end = 0; end < 2; ++end) {
        const size_t at = end == 0 ? 0 : n - 1;
        const Vector2 p = screen[at], left = offsets[at];
        const Vector2 out = end == 0 ? Vector2{-left.y, left.x} : Vector2{left.y, -left.x};
        const uint32_t middle = core ? Push(p, {}, solid) : innerL(at);
        uint32_t lastInner = innerL(at), lastOuter = outerL(at);
        for (int k = 1; k <= capSteps; ++k) {
            uint32_t in = innerR(at), ou = outerR(at);
            if (k < capSteps) {
                const float angle = kPi * static_cast<float>(k) / static_cast<float>(capSteps);
                const Vector2 dir = left * std::cos(angle) + out * std::sin(angle);
                in = core ? Push(p + dir * innerHalf, {}, solid) : middle;
                ou = Push(p + dir * outerHalf, {}, clear);
            }
            if (core) Triangle(kWhiteTexture, middle, lastInner, in);
            if (rim) {
                Triangle(kWhiteTexture, lastOuter, lastInner, in);
                Triangle(kWhiteTexture, lastOuter, in, ou);
            }
            lastInner = in;
            lastOuter = ou;
        }
    }
}

void ShapeBuilder::Polyline(std::span<const Vector2> points, float thickness, Color color, bool closed) {
    screen.clear();
    for (Vector2 p : points)
        screen.push_back(xform.Apply(p));
    StrokeScreen(thickness * std::sqrt(xform.AreaScale()), color, closed);
}

void ShapeBuilder::Line(Vector2 from, Vector2 to, float thickness, Color color) {
    const Vector2 points[2] = {from, to};
    Polyline(points, thickness, color, false);
}

void ShapeBuilder::Ring(Vector2 center, float radius, float thickness, Color color) {
    if (!(radius > 0)) return;
    const int segments = CircleSegments((radius + thickness / 2) * xform.MaxScale());
    EllipsePoints(center, {radius, radius}, 0, kTwoPi, segments, false, false);
    Polyline(local, thickness, color, true);
}

void ShapeBuilder::Arc(Vector2 center, float radius, float startRadians, float sweepRadians, float thickness,
                       Color color) {
    if (!(std::fabs(sweepRadians) < kTwoPi)) return Ring(center, radius, thickness, color);
    if (!(radius > 0) || sweepRadians == 0) return;
    const float share = std::fabs(sweepRadians) / kTwoPi;
    const int full = CircleSegments((radius + thickness / 2) * xform.MaxScale());
    const int segments = std::max(2, static_cast<int>(std::ceil(full * share)));
    EllipsePoints(center, {radius, radius}, startRadians, sweepRadians, segments, true, false);
    local.erase(local.begin()); // the arc alone, without the centre
    Polyline(local, thickness, color, false);
}

void ShapeBuilder::RoundedRectOutline(Vector2 min, Vector2 size, float radius, float thickness, Color color) {
    if (!(size.x > 0) || !(size.y > 0)) return;
    RoundedRectPoints(min, size, radius);
    Polyline(local, thickness, color, true);
}

} // namespace engine
