/*
 * Draws one layer of the backdrop as flat polygons, soft blobs, dashes and filled strips, working
 * out the visible range of scene units once and placing features only there. Paint lays the ground
 * first and then hands over to one painter by kind. Features come from hashing the layer's seed
 * with a cell number, so a tree or peak keeps its place and shape from frame to frame without
 * being stored. The painters share the shape builder's current transform, so each sets the one it
 * needs before drawing. The frame's tier decides how much detail is added.
 */
#include "game/visuals/scenery/SceneryPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBuilder.h"
#include "game/visuals/scenery/SceneryMath.h"
#include "game/visuals/scenery/SceneryStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topout {

namespace st = scenery_style;
using engine::Color;
using engine::Vector2;
using namespace scenery_math;

namespace {

// Beyond this many cells a layer is so far away that its features are specks; they are skipped.
constexpr int kMaxCells = 600;

// Scrambles the bits so that neighbouring inputs give unrelated results. Each step can be undone,
// the multipliers being odd, so two different inputs never meet in one output; zero stays zero.
// Unsigned overflow wraps and is relied on.
uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// Scratch for the filled strips: a frame draws many, and they need not allocate each time.
struct StripScratch {
    // Three vertices per column, already in target space, in the order curve, floor, rim.
    std::vector<engine::Vertex> vertices;
    std::vector<Vector2> tops, bottoms;
};
// One set per thread, overwritten by the next strip, so the contents must be used before another
// strip is filled.
StripScratch& Scratch() {
    static thread_local StripScratch scratch;
    return scratch;
}

} // namespace

// The same seed, cell and salt give the same number, from 0 up to but not including 1. The salt
// separates the traits of one cell, such as height and position; reusing a salt for two traits
// would tie them together. Negative cells wrap to large unsigned values and work like any other.
float SceneryPainter::Random(uint32_t seed, int cell, uint32_t salt) {
    const uint32_t h = Mix(Mix(seed * 0x9E3779B1u + static_cast<uint32_t>(cell)) ^ (salt * 0x7F4A7C15u));
    // Keeps the top 24 bits, as many as a float holds exactly. The largest result is 16777215 /
    // 16777216, so rounding can't push it up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Smooth noise from -1 to 1 with one random value at each whole x. Between them the blend 3f² -
// 2f³ is flat at both ends, so neighbouring cells join without a kink: at f = 0.5 the result is
// the plain average of the two.
float SceneryPainter::Noise(float x, uint32_t seed) {
    // Floor, not a cast, so that f stays between 0 and 1 for negative x too: -0.25 gives cell -1
    // and f = 0.75.
    const float cell = std::floor(x);
    const float f = x - cell;
    const int i = static_cast<int>(cell);
    const float a = Random(seed, i, 0xA11) * 2 - 1, b = Random(seed, i + 1, 0xA11) * 2 - 1;
    return a + (b - a) * f * f * (3 - 2 * f);
}

// An ellipse as a polygon whose side count follows its size under the builder's current transform,
// so the right transform must be set before the call.
void SceneryPainter::Blob(engine::ShapeBuilder& shapes, Vector2 centre, Vector2 radii, Color color) {
    // Written as negated comparisons so that a NaN radius is turned away together with zero and
    // negative ones.
    if (!(radii.x > 0) || !(radii.y > 0) || color.a <= 0) return;
    const float onScreen = std::max(radii.x, radii.y) * shapes.transform().MaxScale();
    // About one side per 10 pixels of outline: a radius of 40 pixels gives 251 / 10, so 26 sides.
    // The upper limit of 48 is also the size of the points array, so the two must change together.
    const int sides = std::clamp(static_cast<int>(std::ceil(2 * kPi * onScreen / 10)), 8, 48);
    Vector2 points[48];
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        points[i] = {centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)};
    }
    shapes.ConvexPolygon(std::span<const Vector2>(points, static_cast<size_t>(sides)), color);
}

// A streak with pointed ends: six corners, at full thickness from 20% to 80% of its length and
// tapering to a point at each end. Thickness is in the units of the current transform, so pixels
// for the water and scene units for the towers.
void SceneryPainter::Dash(engine::ShapeBuilder& shapes, Vector2 from, Vector2 to, float thickness,
                          Color color) {
    const Vector2 along = to - from;
    const Vector2 side = Unit({-along.y, along.x}) * (thickness / 2);
    const Vector2 a = from + along * 0.2f, b = from + along * 0.8f;
    const Vector2 points[] = {from, a - side, b - side, to, b + side, a + side};
    shapes.ConvexPolygon(points, color);
}

// Takes the screen's corners back through the view and keeps the box around them. All four are
// needed because a turned view can put the extremes on any corner.
SceneryPainter::SceneryPainter(const SceneryFrame& f, const st::LayerStyle& s)
    : frame(f), style(s), toTarget(f.target * f.view) {
    const engine::Affine2 back = f.view.Inverse();
    const Vector2 corners[] = {{0, 0}, {f.screenSize.x, 0}, {0, f.screenSize.y}, f.screenSize};
    xMin = yMin = 1e30f;
    xMax = yMax = -1e30f;
    for (Vector2 c : corners) {
        const Vector2 p = back.Apply(c);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // The floor keeps the divisions by this value finite when the view's scale collapses to zero.
    pixelsPerUnit = std::max(1e-4f, f.view.MaxScale());
    // Soft edges sit half outside a shape: reach a little past the screen so none shows.
    const float margin = 6 / pixelsPerUnit;
    xMin -= margin;
    xMax += margin;
    yMin -= margin;
    yMax += margin;
}

// Gives the inclusive range of cells that can touch the visible width. `reach` adds cells on both
// sides for features whose root is off screen but whose body reaches in. Spacing must be above
// zero, which is why the callers put a lower limit on it.
void SceneryPainter::Cells(float spacing, int reach, int& first, int& last) const {
    first = static_cast<int>(std::floor(xMin / spacing)) - reach;
    last = static_cast<int>(std::ceil(xMax / spacing)) + reach;
    // Cutting the end bounds the work: at most 601 cells are visited, counted from the left.
    if (last - first > kMaxCells) last = first + kMaxCells;
}

// Sets the scene transform itself, so it can follow code that drew in pixels, and leaves that
// transform in place for the caller's next shape.
void SceneryPainter::Polygon(std::span<const Vector2> points, Color color) {
    frame.shapes.SetTransform(toTarget);
    frame.shapes.ConvexPolygon(points, color);
}

// Narrows the range to what is visible and chooses the number of columns; false means nothing
// would show and `n` is left untouched. The narrowed range and `n` belong together: the heights
// and FillStrip must use the same values.
bool SceneryPainter::StripSteps(float& fromX, float& toX, Color color, int& n) const {
    fromX = std::max(fromX, xMin);
    toX = std::min(toX, xMax);
    if (!(toX > fromX) || color.a <= 0) return false;
    const float step = frame.tier >= 2 ? 4.0f : frame.tier == 1 ? 6.0f : 9.0f;
    // Columns are spaced by pixels, not scene units, so the curve looks equally smooth at any
    // zoom. A strip 1200 pixels wide gets 300 columns at a step of 4 and 134 at a step of 9.
    n = std::clamp(static_cast<int>(std::ceil((toX - fromX) * pixelsPerUnit / step)), 2, 512);
    return true;
}

// Hands curve heights to FillStrip, which reads entries 0 to n, so n + 1 of them must be written
// beforehand. The buffer is one per thread and keeps its capacity between strips.
std::vector<float>& SceneryPainter::StripHeights() {
    static thread_local std::vector<float> heights;
    return heights;
}

// Turns the heights into triangles written straight to the draw list, since a ridge is not convex
// and can't go through ConvexPolygon. Points are moved to target space here because the list is
// given finished positions.
void SceneryPainter::FillStrip(float bottom, Color color, float fromX, float toX, int n) {
    StripScratch& scratch = Scratch();
    std::vector<engine::Vertex>& v = scratch.vertices;
    std::vector<Vector2>& tops = scratch.tops;
    std::vector<Vector2>& bottoms = scratch.bottoms;
    const std::vector<float>& heights = StripHeights();
    v.clear();
    tops.resize(static_cast<size_t>(n) + 1);
    bottoms.resize(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const float x = fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(n);
        tops[static_cast<size_t>(i)] = ToTarget({x, heights[static_cast<size_t>(i)]});
        bottoms[static_cast<size_t>(i)] = ToTarget({x, bottom});
    }
    // Each column: the curve, the floor, and a rim one pixel outside the curve at alpha 0.
    const Color clear = Faded(color, 0);
    // A width of 0 means no soft edge; the rim vertices are still added, to keep three per column,
    // but no triangles use them.
    const float rim = frame.shapes.featherWidth();
    for (int i = 0; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The slope at a column is taken from its two neighbours, which keeps the rim even around
        // bends; the first and last columns have one neighbour and use themselves as the other.
        const Vector2 along = tops[std::min(k + 1, static_cast<size_t>(n))] - tops[k > 0 ? k - 1 : 0];
        Vector2 out = Unit({along.y, -along.x});
        // A perpendicular can point either way, depending on how the transform flips the axes. If
        // it leans towards the floor it is turned round, so the rim lies outside the fill.
        if (out.x * (bottoms[k].x - tops[k].x) + out.y * (bottoms[k].y - tops[k].y) > 0) out = -out;
        v.push_back({tops[k], {0, 0}, color});
        v.push_back({bottoms[k], {0, 0}, color});
        v.push_back({tops[k] + out * rim, {0, 0}, clear});
    }
    engine::DrawList& list = frame.list;
    // The vertices go in first because the triangles refer to them by index from `base`.
    const uint32_t base = list.AddVertices(v.data(), v.size());
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        // Three vertices per column make the next column's indices three higher. In the last
        // segment, i = n - 1, r1 is base + 3n + 2, exactly the last vertex added.
        const uint32_t t0 = base + 3 * i, b0 = t0 + 1, r0 = t0 + 2, t1 = t0 + 3, b1 = t0 + 4, r1 = t0 + 5;
        list.AddTriangle(engine::kWhiteTexture, t0, t1, b1);
        list.AddTriangle(engine::kWhiteTexture, t0, b1, b0);
        if (rim > 0) {
            list.AddTriangle(engine::kWhiteTexture, r0, r1, t1);
            list.AddTriangle(engine::kWhiteTexture, r0, t1, t0);
        }
    }
}

// The ground goes down first so that the layer's features stand over it. An invisible ground
// colour skips it, and Towers also reads that as standing in the sea.
void SceneryPainter::Paint() {
    if (style.ground.a > 0) Ground();
    switch (style.kind) {
    case st::SceneryKind::Peaks:
        return Peaks();
    case st::SceneryKind::Hills:
        return Hills();
    case st::SceneryKind::Pines:
        return Pines();
    case st::SceneryKind::Boulders:
        return Boulders();
    case st::SceneryKind::Maples:
        return Maples();
    case st::SceneryKind::Towers:
        return Towers();
    case st::SceneryKind::Island:
        return Island();
    case st::SceneryKind::Sea:
    case st::SceneryKind::Lake:
        return Water();
    case st::SceneryKind::Bushes:
    case st::SceneryKind::Beach:
        return Shore();
    case st::SceneryKind::Cliffs:
        return Cliffs();
    case st::SceneryKind::Spray:
        return Spray();
    case st::SceneryKind::Gulls:
        return Gulls();
    case st::SceneryKind::Mesas:
        return Mesas();
    case st::SceneryKind::Haze:
        return Haze();
    case st::SceneryKind::Dunes:
        return Dunes();
    }
}

// From the layer's foot to where the next ground begins, a little past it so the two meet.
void SceneryPainter::Ground() {
    // The quad is built in screen pixels: its far edge is the ground line under this layer's view,
    // its near edge the same line under `groundEnd`.
    const float g = st::kGroundY;
    // The near edge has its own view and therefore its own visible range; using xMin and xMax
    // there could leave its corners short of the screen's sides.
    const engine::Affine2 endBack = frame.groundEnd.Inverse();
    float endMin = 1e30f, endMax = -1e30f;
    const Vector2 corners[] = {{0, 0}, {frame.screenSize.x, 0}, {0, frame.screenSize.y}, frame.screenSize};
    for (Vector2 c : corners) {
        const float x = endBack.Apply(c).x;
        endMin = std::min(endMin, x);
        endMax = std::max(endMax, x);
    }
    const float endMargin = 6 / std::max(1e-4f, frame.groundEnd.MaxScale());
    const Vector2 a0 = frame.view.Apply({xMin, g}), a1 = frame.view.Apply({xMax, g});
    Vector2 b0 = frame.groundEnd.Apply({endMin - endMargin, g}),
            b1 = frame.groundEnd.Apply({endMax + endMargin, g});
    // Two pixels further along each side, measured on the screen, so the overlap is the same at
    // any zoom. If the two edges coincide, Unit gives zero and nothing moves.
    b0 += Unit(b0 - a0) * 2;
    b1 += Unit(b1 - a1) * 2;
    const Vector2 quad[] = {a0, a1, b1, b0};
    frame.shapes.SetTransform(frame.target);
    const bool water = style.kind == st::SceneryKind::Sea || style.kind == st::SceneryKind::Lake;
    // A flat colour fills fastest; the gradient is a detail of the high tier.
    if (!water || frame.tier < 2) return frame.shapes.ConvexPolygon(quad, style.ground);
    // Water is lighter towards the horizon, where it mirrors the sky at a glancing angle.
    const Color far = Lighter(style.ground, 0.14f), near = Darker(style.ground, 0.1f);
    // Matches the corner order of `quad`: the far edge's two corners, then the near edge's two.
    const Color shades[] = {far, far, near, near};
    frame.shapes.ConvexPolygon(quad, shades);
}

// Draws foothills, then the peaks from lowest to tallest, each with a shaded right flank and, if
// tall enough, a snow cap. Peaks are collected before drawing because their order depends on
// height, not on cell.
void SceneryPainter::Peaks() {
    const float g = st::kGroundY, foot = g - 0.3f;
    const uint32_t seed = style.seed;
    const float spacing = std::max(0.5f, style.spacing), height = style.height;
    // Low foothills close the gaps between the peaks' feet.
    FillUnder([&](float x) { return g + height * (0.24f + 0.08f * Noise(x / spacing * 2, seed)); }, foot,
              style.main, xMin, xMax);

    struct Peak {
        float x, h, w;
    };
    std::vector<Peak> peaks;
    int first = 0, last = 0;
    // Two extra cells each side, because a peak's half width can reach 1.4 times its height and so
    // spread well beyond its own cell.
    Cells(spacing, 2, first, last);
    for (int i = first; i <= last; ++i) {
        // Between 50% and 100% of the layer's height.
        const float h = height * (0.5f + 0.5f * Random(seed, i, 1));
        peaks.push_back({(static_cast<float>(i) + 0.2f + 0.6f * Random(seed, i, 2)) * spacing, h,
                         h * (0.85f + 0.55f * Random(seed, i, 3))});
    }
    // Lower peaks first: the taller ones stand in front of them.
    std::sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.h < b.h; });
    for (const Peak& p : peaks) {
        const Vector2 apex{p.x, g + p.h};
        // The flank falls from the apex to the foot; `at` is the share of the way down.
        auto flank = [&](float side, float at) {
            // At 0 this is the apex, at 1 the foot 0.3 below the ground line, so the base edge
            // stays hidden once nearer ground is drawn over it.
            return Vector2{p.x + side * p.w * at, g + p.h - at * (p.h + 0.3f)};
        };
        const Vector2 body[] = {apex, flank(1, 1), flank(-1, 1)};
        Polygon(body, style.main);
        if (frame.tier >= 1) {
            const Vector2 shaded[] = {apex, flank(1, 1), {p.x + 0.2f * p.w, foot}};
            Polygon(shaded, style.shade);
        }
        // Peaks under 62% of the layer's height stay bare: with a height of 10, one of 6 has no
        // snow and one of 7 does.
        if (p.h < 0.62f * height) continue;
        // Seeded from the position because the cell number was not kept through the sort; it still
        // gives the same cap each frame. The cap covers the top 26% to 34% of the flank.
        const float capAt = 0.26f + 0.08f * Random(seed, static_cast<int>(p.x * 7), 4);
        const Vector2 cap[] = {apex, flank(1, capAt), flank(-1, capAt)};
        Polygon(cap, style.accent);
        // Snow runs down the gullies in a few tongues.
        for (int d = 0; d < 3; ++d) {
            // Gives -0.6, -0.05 and 0.5, which land at 20%, 47.5% and 75% along the cap's lower
            // edge; each tongue is 18% of that edge wide.
            const float across = -0.6f + 0.55f * static_cast<float>(d);
            const Vector2 left = flank(-1, capAt), right = flank(1, capAt);
            const Vector2 from = left + (right - left) * ((across + 1) / 2 - 0.09f);
            const Vector2 to = left + (right - left) * ((across + 1) / 2 + 0.09f);
            const Vector2 tongue[] = {
                from, to, {(from.x + to.x) / 2, from.y - p.h * (0.05f + 0.06f * Random(seed, d, 5))}};
            Polygon(tongue, style.accent);
        }
        if (frame.tier >= 1) {
            const Vector2 snowShade[] = {
                apex, flank(1, capAt), {p.x + 0.05f * p.w, g + p.h - capAt * p.h * 1.1f}};
            Polygon(snowShade, style.extra);
        }
    }
}

// Two sines and a little noise make the ridge. The second wave is 0.43 times as long as the first,
// so the outline doesn't simply repeat with the spacing. The ridge stays between 17% and 93% of
// the layer's height above the ground line.
void SceneryPainter::Hills() {
    const float g = st::kGroundY, height = style.height, spacing = std::max(1.0f, style.spacing);
    const uint32_t seed = style.seed;
    const float phase = Random(seed, 0, 1) * 6.28f, phase2 = Random(seed, 0, 2) * 6.28f;
    auto ridge = [&](float x) {
        return g + height * (0.55f + 0.25f * std::sin(x * 2 * kPi / spacing + phase) +
                             0.07f * std::sin(x * 2 * kPi / (spacing * 0.43f) + phase2) +
                             0.06f * Noise(x / spacing * 4, seed));
    };
    FillUnder(ridge, g - 0.3f, style.main, xMin, xMax);
    if (frame.tier < 1) return;
    // A nearer fold of the same hills, in shade.
    FillUnder(
        [&](float x) {
            // The drop is 12% to 44% of the height, never zero, so the nearer fold can't rise
            // above the ridge behind it.
            return ridge(x) - height * (0.28f + 0.16f * std::sin(x * 1.7f / spacing * kPi + phase2));
        },
        g - 0.3f, style.shade, xMin, xMax);
}

// A trunk and three stacked triangles per tree, drawn from the bottom up so each tier overlaps the
// one below: the second starts at 0.34 of the height while the first ends at 0.56.
void SceneryPainter::Pines() {
    const float g = st::kGroundY, spacing = std::max(0.2f, style.spacing);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(spacing, 1, first, last);
    // Base, top and half width of the three tiers, as shares of the tree's height.
    static constexpr float kTiers[3][3] = {
        {0.12f, 0.56f, 0.32f}, {0.34f, 0.80f, 0.25f}, {0.56f, 1.0f, 0.18f}};
    for (int i = first; i <= last; ++i) {
        // About one cell in eight stays empty, which breaks up the regular row.
        if (Random(seed, i, 1) < 0.12f) continue;
        const float h = style.height * (0.7f + 0.55f * Random(seed, i, 2));
        const float x = (static_cast<float>(i) + 0.15f + 0.7f * Random(seed, i, 3)) * spacing;
        // Needed before the trunk: Ground may have left the builder in screen pixels.
        frame.shapes.SetTransform(toTarget);
        frame.shapes.Rect({x - 0.04f * h, g - 0.05f}, {0.08f * h, 0.2f * h}, style.extra);
        for (const auto& tier : kTiers) {
            const Vector2 apex{x, g + tier[1] * h};
            const Vector2 left{x - tier[2] * h, g + tier[0] * h}, right{x + tier[2] * h, g + tier[0] * h};
            const Vector2 whole[] = {apex, right, left};
            Polygon(whole, style.main);
            if (frame.tier >= 1) {
                const Vector2 half[] = {apex, right, {x, g + tier[0] * h}};
                Polygon(half, style.shade);
            }
        }
        if (style.accent.a > 0 && frame.tier >= 1) {
            // The cap keeps to the tier's slope: 0.2 of the height below the tip the tier is about
            // 0.082 wide on each side, and the snow is 0.081.
            const float top = kTiers[2][1] * h, w = kTiers[2][2] * h * 0.45f;
            const Vector2 snow[] = {{x, g + top}, {x + w, g + top - 0.2f * h}, {x - w, g + top - 0.2f * h}};
            Polygon(snow, style.accent);
        }
    }
}

// Here the layer's height sets a boulder's half width, not how far it rises. Nearly half the cells
// stay empty.
void SceneryPainter::Boulders() {
    const float g = st::kGroundY, spacing = std::max(0.5f, style.spacing);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(spacing, 1, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    for (int i = first; i <= last; ++i) {
        if (Random(seed, i, 1) < 0.45f) continue;
        const float rx = style.height * (0.6f + 0.6f * Random(seed, i, 2)), ry = rx * 0.62f;
        // The centre is only 0.7 of the half height above the ground line, so the bottom of the
        // boulder sinks below it and it doesn't look balanced on a point.
        const Vector2 c{(static_cast<float>(i) + 0.2f + 0.6f * Random(seed, i, 3)) * spacing, g + ry * 0.7f};
        s.SetTransform(toTarget);
        Blob(s, {c.x + rx * 0.1f, g}, {rx * 1.2f, ry * 0.25f}, Color{0, 0, 0, 0.12f});
        Blob(s, c, {rx, ry}, style.shade);
        // Smaller and shifted up and left, so the shade beneath shows as a rim: 0.2 of the half
        // width on the right but only 0.04 on the left.
        Blob(s, {c.x - rx * 0.08f, c.y + ry * 0.08f}, {rx * 0.88f, ry * 0.86f}, style.main);
        if (frame.tier >= 1)
            Blob(s, {c.x - rx * 0.35f, c.y + ry * 0.35f}, {rx * 0.32f, ry * 0.24f}, style.extra);
        if (style.accent.a > 0)
            Blob(s, {c.x - rx * 0.05f, c.y + ry * 0.78f}, {rx * 0.6f, ry * 0.2f}, style.accent);
    }
}

void SceneryPainter::Maples() {
    const float g = st::kGroundY, spacing = std::max(0.3f, style.spacing);
    const uint32_t seed = style.seed;
    const Color crowns[] = {style.main, style.shade, style.accent};
    // Offsets and radii of the crown's lobes, as shares of its radius.
    static constexpr float kLobes[4][3] = {
        {0, 0.1f, 1}, {-0.7f, -0.1f, 0.75f}, {0.7f, -0.05f, 0.75f}, {0.05f, 0.6f, 0.72f}};
    int first = 0, last = 0;
    Cells(spacing, 1, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    for (int i = first; i <= last; ++i) {
        if (Random(seed, i, 1) < 0.1f) continue;
        const float h = style.height * (0.75f + 0.45f * Random(seed, i, 2));
        const float x = (static_cast<float>(i) + 0.15f + 0.7f * Random(seed, i, 3)) * spacing;
        // Random stays below 1, so the product stays below 3 and the index is 0, 1 or 2.
        const Color crown = crowns[static_cast<int>(Random(seed, i, 4) * 2.999f)];
        s.SetTransform(toTarget);
        // The trunk ends at 0.55 of the height, inside the crown, whose main lobe comes down to
        // about 0.43, so no gap shows between them.
        s.Line({x, g - 0.05f}, {x, g + 0.55f * h}, 0.07f * h, style.extra);
        const Vector2 c{x, g + 0.68f * h};
        const float r = 0.3f * h;
        // The shaded underside, then the lit lobes over it.
        if (frame.tier >= 1)
            Blob(s, {c.x + 0.08f * r, c.y - 0.2f * r}, {1.55f * r, 0.9f * r}, Darker(crown, 0.18f));
        for (const auto& lobe : kLobes)
            Blob(s, {c.x + lobe[0] * r, c.y + lobe[1] * r}, {lobe[2] * r * 0.94f, lobe[2] * r * 0.94f},
                 crown);
        if (frame.tier >= 1)
            Blob(s, {c.x - 0.25f * r, c.y + 0.45f * r}, {0.42f * r, 0.42f * r}, Lighter(crown, 0.22f));
    }
}

// Tapering, slightly leaning towers. An invisible ground colour means they stand in the sea and
// get foam and a rounded top; otherwise they get a flat cap.
void SceneryPainter::Towers() {
    const float g = st::kGroundY, foot = g - 0.2f, spacing = std::max(0.5f, style.spacing);
    const uint32_t seed = style.seed;
    int first = 0, last = 0;
    Cells(spacing, 1, first, last);
    engine::ShapeBuilder& s = frame.shapes;
    for (int i = first; i <= last; ++i) {
        if (Random(seed, i, 1) < 0.35f) continue;
        const float h = style.height * (0.6f + 0.6f * Random(seed, i, 2));
        const float x = (static_cast<float>(i) + 0.2f + 0.6f * Random(seed, i, 3)) * spacing;
        const float w = h * (0.12f + 0.08f * Random(seed, i, 4)), tw = w * 0.72f;
        const float topX = x + (Random(seed, i, 5) - 0.5f) * 0.1f * h, top = g + h;
        // Towers that stand in the sea wear a collar of foam.
        if (frame.tier >= 1 && style.ground.a <= 0) {
            s.SetTransform(toTarget);
            // Drawn before the body, which then covers the middle and leaves foam showing at the
            // sides.
            Blob(s, {x, g}, {w * 1.35f, 0.05f * h}, Color{1, 1, 1, 0.7f});
        }
        const Vector2 body[] = {{x - w, foot}, {x + w, foot}, {topX + tw, top}, {topX - tw, top}};
        Polygon(body, style.main);
        const Vector2 shaded[] = {
            {x + w * 0.24f, foot}, {x + w, foot}, {topX + tw, top}, {topX + tw * 0.24f, top}};
        Polygon(shaded, style.shade);
        if (frame.tier >= 2)
            for (float at : {0.2f, 0.38f, 0.55f, 0.72f, 0.88f}) {
                // Follows the lean and taper so each band ends on the tower's sides: halfway up,
                // the half width is 0.86 of that at the foot.
                const float cx = x + (topX - x) * at, half = w + (tw - w) * at, y = g + h * at;
                s.SetTransform(toTarget);
                Dash(s, {cx - half, y}, {cx + half, y}, 0.012f * h, style.extra);
            }
        s.SetTransform(toTarget);
        if (style.ground.a > 0) {
            // A tower on dry land keeps its flat caprock.
            const Vector2 cap[] = {{topX - tw * 1.08f, top - 0.035f * h}, {topX + tw * 1.08f, top - 0.035f * h},
                                   {topX + tw * 1.02f, top + 0.01f * h}, {topX - tw * 1.02f, top + 0.01f * h}};
            Polygon(cap, Lighter(style.main, 0.12f));
            continue;
        }
        Blob(s, {topX, top}, {tw, 0.07f * h}, style.main);
        if (frame.tier >= 1 && style.accent.a > 0) {
            Blob(s, {topX - tw * 0.15f, top + 0.05f * h}, {tw * 0.75f, 0.06f * h}, style.accent);
            Blob(s, {topX + tw * 0.35f, top + 0.03f * h}, {tw * 0.45f, 0.045f * h},
                 Darker(style.accent, 0.12f));
        }
    }
}

// A single island, so the layer's spacing is used as the position of its middle, not as a distance
// between features.
void SceneryPainter::Island() {
    const float g = st::kGroundY, h = style.height, middle = style.spacing, half = h * 1.6f;
    const uint32_t seed = style.seed;
    auto hump = [&](float x) {
        // Held to -1 to 1 because a negative base under the fractional power would give NaN. At
        // either end the hump comes down exactly to the ground line.
        const float u = std::clamp((x - middle) / half, -1.0f, 1.0f);
        return g + h * 0.45f * std::pow(1 - u * u, 0.6f) * (1 + 0.1f * Noise(x / h * 3, seed));
    };
    FillUnder(hump, g, style.main, middle - half, middle + half);
    engine::ShapeBuilder& s = frame.shapes;
    if (frame.tier >= 1) {
        // Its dark double on the water.
        s.SetTransform(toTarget);
        Blob(s, {middle, g}, {half * 0.95f, h * 0.08f}, Faded(style.main, 0.35f));
    }
    if (style.extra.a <= 0) return;
    // Palms lean out from the island's crown; their fronds droop from the top of the trunk.
    static constexpr float kPalms[3][3] = {
        {-0.42f, 1.15f, -0.25f}, {0.08f, 1.45f, 0.18f}, {0.42f, 0.95f, 0.32f}};
    for (const auto& palm : kPalms) {
        const float bx = middle + palm[0] * half, ph = h * 0.55f * palm[1], lean = palm[2];
        // Starts a little inside the hump, so the trunk's foot doesn't float above the slope.
        const Vector2 base{bx, hump(bx) - 0.1f};
        const Vector2 crown{bx + lean * ph, base.y + ph};
        Vector2 trunk[9];
        for (int k = 0; k < 9; ++k) {
            const float t = static_cast<float>(k) / 8;
            // A bow: the lean grows towards the top.
            trunk[k] = {bx + lean * ph * t * t, base.y + ph * t};
        }
        s.SetTransform(toTarget);
        s.Polyline(trunk, 0.05f * h, style.extra);
        static constexpr float kFronds[] = {165, 135, 105, 72, 40, 12, -15, 195};
        const float length = ph * 0.42f;
        for (float degrees : kFronds) {
            const float a = degrees * kPi / 180;
            const Vector2 dir{std::cos(a), std::sin(a)};
            // Each frond droops: its middle sits a little lower than a straight one would.
            const Vector2 centre = crown + dir * (length * 0.5f) + Vector2{0, -length * 0.12f};
            // Turns fronds on both sides downwards: the cosine is positive on the right and
            // negative on the left, so the tilt changes sign with it, while a nearly upright frond
            // hardly turns.
            s.SetTransform(toTarget * engine::Affine2::TRS(centre, a - 0.18f * dir.x, {1, 1}));
            Blob(s, {0, 0}, {length * 0.52f, length * 0.1f}, style.extra);
        }
        // Each frond left its own rotated transform behind; the crown's knot needs the scene's
        // again.
        s.SetTransform(toTarget);
        Blob(s, crown, {0.045f * h, 0.045f * h}, style.extra);
    }
}

// The screen rows between the far and near edges of the water, cut to the screen. Returns false
// when none of it is in view, and then the rows must not be used.
bool SceneryPainter::WaterRows(float& top, float& bottom) const {
    const float g = st::kGroundY;
    const Vector2 a0 = frame.view.Apply({xMin, g}), a1 = frame.view.Apply({xMax, g});
    const Vector2 b0 = frame.groundEnd.Apply({xMin, g}), b1 = frame.groundEnd.Apply({xMax, g});
    top = std::max(0.0f, std::min(a0.y, a1.y));
    bottom = std::min(frame.screenSize.y, std::max(b0.y, b1.y));
    return bottom > top;
}

// Light on the water: streaks that drift, and the sun's glitter below it.
void SceneryPainter::Water() {
    float top = 0, bottom = 0;
    if (!WaterRows(top, bottom)) return;
    const float width = frame.screenSize.x, depth = bottom - top;
    const float t = static_cast<float>(frame.time);
    engine::ShapeBuilder& s = frame.shapes;
    s.SetTransform(frame.target);
    const uint32_t seed = style.seed;
    if (frame.tier >= 1 && style.shade.a > 0) {
        const int count = frame.tier >= 2 ? 44 : 24;
        for (int j = 0; j < count; ++j) {
            const float along = Random(seed, j, 1);
            // Zero at the horizon and 1 at the near edge: a draw of 0.5 lands a quarter of the way
            // down. The same value makes near streaks longer, thicker and stronger.
            const float near = along * along; // the rows crowd towards the horizon
            const float y = top + depth * near;
            const float x =
                width * (Random(seed, j, 2) * 1.2f - 0.1f) + std::sin(t * 0.3f + static_cast<float>(j)) * 4;
            const float half = width * (0.015f + 0.06f * near) * (0.6f + 0.8f * Random(seed, j, 3));
            float alpha = 0.5f + 0.5f * near;
            // Multiplying by 0.3 to 1 dims a streak but never puts it out; its number shifts the
            // phase so they don't pulse together.
            if (frame.tier >= 2) alpha *= 0.65f + 0.35f * std::sin(t * 1.3f + static_cast<float>(j) * 2.1f);
            Dash(s, {x - half, y}, {x + half, y}, 1 + 2.5f * near, Faded(style.shade, alpha));
        }
    }
    Glitter();
}

// A soft path of light on the horizon under the sun, then the glitter spreading towards us.
void SceneryPainter::Glitter() {
    // A negative sunX switches the glitter off, as does an invisible accent colour.
    if (style.accent.a <= 0 || frame.sunX < 0) return;
    float top = 0, bottom = 0;
    if (!WaterRows(top, bottom)) return;
    const float width = frame.screenSize.x, depth = bottom - top;
    const float t = static_cast<float>(frame.time);
    engine::ShapeBuilder& s = frame.shapes;
    s.SetTransform(frame.target);
    const uint32_t seed = style.seed;
    if (frame.tier >= 1) Blob(s, {frame.sunX, top + 2}, {width * 0.2f, 3}, Faded(style.accent, 0.45f));
    const int count = frame.tier >= 2 ? 56 : frame.tier == 1 ? 34 : 18;
    for (int j = 0; j < count; ++j) {
        // The salts differ from those of the streaks in Water, so the glitter doesn't line up with
        // them.
        const float near = std::pow(Random(seed, j, 11), 1.3f);
        const float y = top + depth * near;
        // The path widens towards the viewer: on a screen 1000 pixels wide it reaches at most 40
        // pixels either side of the sun at the horizon and 360 at the near edge.
        const float spread = width * (0.04f + 0.32f * near);
        const float x =
            frame.sunX + (Random(seed, j, 12) - 0.5f) * 2 * spread * (0.3f + 0.7f * Random(seed, j, 13));
        const float half = width * (0.006f + 0.03f * near) * (0.5f + Random(seed, j, 14));
        float twinkle = 0.75f;
        // Runs from 0 to 1, so a glint can go out completely; lower tiers keep a steady 0.75.
        if (frame.tier >= 2) twinkle = 0.5f + 0.5f * std::sin(t * 4 + static_cast<float>(j) * 1.9f);
        Dash(s, {x - half, y}, {x + half, y}, 1.2f + 2.5f * near, Faded(style.accent, twinkle));
    }
}

// Serves two kinds: a beach, which returns early, and a bank of bushes.
void SceneryPainter::Shore() {
    const float g = st::kGroundY;
    const uint32_t seed = style.seed;
    engine::ShapeBuilder& s = frame.shapes;
    if (style.kind == st::SceneryKind::Beach) {
        // Wet sand along the water's edge, and the foam line where the sea ends.
        const Vector2 wet[] = {{xMin, g}, {xMax, g}, {xMax, g - 0.25f}, {xMin, g - 0.25f}};
        Polygon(wet, style.shade);
        s.SetTransform(toTarget);
        // Dividing by the scale turns 3 pixels into scene units, so the foam line looks equally
        // thick at any zoom.
        s.Line({xMin, g + 0.01f}, {xMax, g + 0.01f}, 3 / pixelsPerUnit, style.accent);
        if (frame.tier < 2) return;
        int first = 0, last = 0;
        Cells(std::max(0.3f, style.spacing * 0.5f), 1, first, last);
        for (int i = first; i <= last; ++i) {
            const float x = (static_cast<float>(i) + Random(seed, i, 1)) * style.spacing * 0.5f;
            // Specks lie 0.4 to 0.9 below the ground line, clear of the wet strip, which ends at
            // 0.25.
            Blob(s, {x, g - 0.4f - 0.5f * Random(seed, i, 2)}, {0.06f, 0.03f}, Faded(style.main, 0.8f));
        }
        return;
    }
    // Bushes along the near bank, in the crowns' colours.
    const Color crowns[] = {style.main, style.shade, style.accent};
    const float spacing = std::max(0.3f, style.spacing);
    int first = 0, last = 0;
    Cells(spacing, 1, first, last);
    for (int i = first; i <= last; ++i) {
        if (Random(seed, i, 1) < 0.4f) continue;
        const float r = style.height * (0.3f + 0.25f * Random(seed, i, 2));
        const float x = (static_cast<float>(i) + Random(seed, i, 3)) * spacing;
        const Color c = crowns[static_cast<int>(Random(seed, i, 4) * 2.999f)];
        s.SetTransform(toTarget);
        // The two darker side lobes come first so the main one overlaps them. All three dip below
        // the ground line, which hides their round undersides from looking afloat.
        Blob(s, {x - r * 0.7f, g + r * 0.5f}, {r * 0.75f, r * 0.75f}, Darker(c, 0.1f));
        Blob(s, {x + r * 0.6f, g + r * 0.45f}, {r * 0.7f, r * 0.7f}, Darker(c, 0.15f));
        Blob(s, {x, g + r * 0.8f}, {r, r}, c);
        if (frame.tier >= 1) Blob(s, {x - r * 0.3f, g + r * 1.1f}, {r * 0.4f, r * 0.4f}, Lighter(c, 0.2f));
    }
}

} // namespace topout
