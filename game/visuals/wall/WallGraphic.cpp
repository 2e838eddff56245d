/*
 * Draws the wall in layers from back to front: shaded panels with optional grain, then the seams,
 * then the trim's shadows and the trim itself. Bounds turns the route's grid into the wall's
 * edges, and Draw, Look and Cover all start from it, so the picture, its fingerprint and the area
 * it hides agree. Draw works in cells on the plane z = 0 and projects each piece on its own,
 * dropping a piece whose points cannot be projected.
 */
#include "game/visuals/wall/WallGraphic.h"

#include "engine/render/ShapeBuilder.h"
#include "game/climbing/grid/GridData.h"
#include "game/visuals/wall/WallStyle.h"
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace topout {

namespace style = wall_style;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kGrainLines = 4;
constexpr int kGrainPoints = 6;

// A repeatable pseudo-random value in [0, 1) for a panel and a line: the grain must not crawl.
float Hash(int a, int b, int c) {
    // The sum is done in unsigned 32 bits, where overflow wraps by definition, and a negative
    // index converts without trouble.
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
                 static_cast<uint32_t>(c) * 83492791u;
    // The shifts carry the high bits down, because only the low 24 are kept below.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the largest result is 0xFFFFFF / 0x1000000, just under 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// The four screen corners of a wall rectangle, in drawing order round it; false when one of
// them cannot be drawn (behind a perspective eye).
bool Corners(const engine::CameraView& view, float left, float bottom, float right, float top, Vector2 (&out)[4]) {
    // Top left, top right, bottom right, bottom left: Draw lists its panel shades in this same
    // order.
    const Vector3 world[] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
    float ppu = 0;
    for (int i = 0; i < 4; ++i)
        if (!view.Project(world[i], out[i], ppu)) return false;
    return true;
}

// Compares the box round the corners with the screen, so a slanted shape may pass while just
// outside; touching an edge counts as visible.
bool Visible(const engine::CameraView& view, const Vector2 (&corners)[4]) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return maxX >= 0 && maxY >= 0 && minX <= view.screen.x && minY <= view.screen.y;
}

void WorldLine(engine::ShapeBuilder& s, const engine::CameraView& view, Vector3 from, Vector3 to, float width,
               Color c) {
    // The width is given in cells and scaled by the mean of both ends: 0.035 cells between 60 and
    // 90 pixels a cell gives 2.625 pixels. One end that cannot be projected drops the whole line.
    Vector2 a, b;
    float ppuA = 0, ppuB = 0;
    if (!view.Project(from, a, ppuA) || !view.Project(to, b, ppuB)) return;
    s.Line(a, b, width * (ppuA + ppuB) * 0.5f, c);
}

// Faint wavy lines running across a panel, like the face veneer of plywood.
void Grain(engine::ShapeBuilder& s, const engine::CameraView& view, int panelX, int panelY, float left, float bottom,
           float size) {
    Vector2 points[kGrainPoints];
    for (int line = 0; line < kGrainLines; ++line) {
        const float base =
            bottom + size * (static_cast<float>(line) + 0.3f + 0.4f * Hash(panelX, panelY, line)) /
                         static_cast<float>(kGrainLines);
        // The arguments change places for each value, so that height, wave and phase do not follow
        // one another.
        const float wave = 0.05f + 0.08f * Hash(panelY, line, panelX);
        const float phase = 6.2831853f * Hash(line, panelX, panelY);
        float ppu = 0;
        bool drawable = true;
        for (int i = 0; i < kGrainPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kGrainPoints - 1);
            const Vector3 world{left + 0.1f + (size - 0.2f) * t, base + wave * std::sin(phase + t * 5.0f), 0};
            // Once a point fails, the rest are not projected and the line is left out, since its
            // array would be partly unset.
            drawable = drawable && view.Project(world, points[i], ppu);
        }
        // The width uses the scale of the last point projected.
        if (drawable) s.Polyline(points, 0.018f * ppu, style::kGrain);
    }
}

} // namespace

WallGraphic::WallGraphic() {
    sortingOrder = style::kWallOrder;
    covers = true;
}

namespace {
// A route's width or height as the wall uses it: at least one cell, and nothing absurd.
float Cells(float dimension) {
    // NaN, infinity and anything below 1 become 1, while 7.9 becomes 7; the upper limit keeps the
    // panel loops finite.
    if (!std::isfinite(dimension) || dimension < 1) return 1;
    return std::min(std::floor(dimension), 100000.0f);
}
} // namespace

WallGraphic::Extent WallGraphic::Bounds() const {
    // Cells are centred on whole numbers, hence the halves. With the default margins an 8 by 20
    // grid gives left -1.5, bottom -1.5, right 8.5 and top 21. Without grid data the wall is sized
    // for a single cell.
    const engine::Vector2 grid = gridData ? gridData->gridDimensions : engine::Vector2{1, 1};
    return {-0.5f - columnsBeside, static_cast<float>(firstRow) - 0.5f, Cells(grid.x) - 0.5f + columnsBeside,
            Cells(grid.y) - 0.5f + rowsAboveTop};
}

uint64_t WallGraphic::Look() const {
    const Extent e = Bounds();
    uint64_t look = style::DrawGrain() ? 1 : 0;
    // Anything new that changes the drawing while the camera rests has to be mixed in here too.
    // The light's alpha is left out because Draw does not use it.
    for (float edge : {e.left, e.bottom, e.right, e.top, light.r, light.g, light.b}) look = engine::MixLook(look, edge);
    return look;
}

bool WallGraphic::Cover(const engine::CameraView& view, float& left, float& top, float& right,
                        float& bottom) const {
    const Extent e = Bounds();
    Vector2 topLeft, topRight, footLeft, footRight;
    float ppu = 0;
    if (!view.Project({e.left, e.top, 0}, topLeft, ppu) || !view.Project({e.right, e.top, 0}, topRight, ppu) ||
        !view.Project({e.left, e.bottom, 0}, footLeft, ppu) || !view.Project({e.right, e.bottom, 0}, footRight, ppu))
        return false;
    // A wall seen square on is a rectangle on the screen; seen any other way it hides no rectangle.
    const bool level = std::fabs(topLeft.y - topRight.y) < 0.5f && std::fabs(footLeft.y - footRight.y) < 0.5f;
    const bool upright = std::fabs(topLeft.x - footLeft.x) < 0.5f && std::fabs(topRight.x - footRight.x) < 0.5f;
    if (!level || !upright) return false;
    // The results are written only on success, so a false return leaves the caller's values as
    // they were.
    left = topLeft.x;
    right = topRight.x;
    top = topLeft.y;
    bottom = footLeft.y;
    return true;
}

void WallGraphic::Draw(engine::DrawContext& context) {
    const engine::CameraView& view = context.view;
    if (!view.camera) return;
    engine::ShapeBuilder& s = context.shapes;
    const Extent wall = Bounds();
    const float panel = style::kPanelCells;
    const bool grain = style::DrawGrain();
    // The light tints the colour but keeps its alpha; the grain and the trim's shadow are drawn
    // without it.
    const auto Lit = [this](Color c) { return Color{c.r * light.r, c.g * light.g, c.b * light.b, c.a}; };

    // Only the panels in view are laid down: a tall route has many.
    float firstBottom = wall.bottom, lastTop = wall.top, firstLeft = wall.left, lastRight = wall.right;
    // If the visible part cannot be found, the whole wall is walked and Visible alone sorts out
    // the panels.
    Vector2 seenMin, seenMax;
    if (view.VisiblePlane(seenMin, seenMax)) {
        // Starts on a whole number of panels from the wall's edge, so the joints stay put while
        // the view scrolls. With the bottom at -1.5 and the view from 7, floor(8.5 / 4) = 2 gives
        // a start of 6.5.
        firstBottom = wall.bottom + std::max(0.0f, std::floor((seenMin.y - wall.bottom) / panel)) * panel;
        firstLeft = wall.left + std::max(0.0f, std::floor((seenMin.x - wall.left) / panel)) * panel;
        lastTop = std::min(wall.top, seenMax.y + panel);
        lastRight = std::min(wall.right, seenMax.x + panel);
    }

    // Panels, each lit a little from above.
    for (float bottom = firstBottom; bottom < lastTop; bottom += panel) {
        const float top = std::min(bottom + panel, wall.top);
        // Counted from the wall's edge and not from the first panel seen, so a panel keeps its
        // grain as the camera moves. Rounding absorbs the drift of repeated additions.
        const int panelY = static_cast<int>(std::lround((bottom - wall.bottom) / panel));
        for (float left = firstLeft; left < lastRight; left += panel) {
            const float right = std::min(left + panel, wall.right);
            const int panelX = static_cast<int>(std::lround((left - wall.left) / panel));
            Vector2 corners[4];
            if (!Corners(view, left, bottom, right, top, corners) || !Visible(view, corners)) continue;
            const Color shades[] = {Lit(style::kPlywoodLight), Lit(style::kPlywoodLight), Lit(style::kPlywood),
                                    Lit(style::kPlywood)};
            s.ConvexPolygon(corners, shades);
            // Panels at the top and right may be cut short; the smaller side keeps the grain
            // inside them.
            if (grain) Grain(s, view, panelX, panelY, left, bottom, std::min(right - left, top - bottom));
        }
    }

    // Seams between the panels.
    const float seamBottom = std::max(wall.bottom, firstBottom), seamTop = std::min(wall.top, lastTop);
    const float seamLeft = std::max(wall.left, firstLeft), seamRight = std::min(wall.right, lastRight);
    // Starting one panel in skips the wall's own edge or, when scrolled, a joint no further in
    // than the edge of the view.
    for (float x = firstLeft + panel; x < lastRight; x += panel)
        if (x > wall.left && x < wall.right)
            WorldLine(s, view, {x, seamBottom, 0}, {x, seamTop, 0}, style::kSeamWidth, Lit(style::kSeam));
    for (float y = firstBottom + panel; y < lastTop; y += panel)
        if (y > wall.bottom && y < wall.top)
            WorldLine(s, view, {seamLeft, y, 0}, {seamRight, y, 0}, style::kSeamWidth, Lit(style::kSeam));

    // The trim framing the wall, with the shadow it casts on the plywood.
    const float t = style::kTrimHeight;
    // The shadows are 1.6 times as wide as the trim laid over them: 0.288 against 0.18 cells,
    // which leaves 0.108 showing.
    const float strips[][4] = {
        {wall.left, wall.top - t * 1.6f, wall.right, wall.top},     // shadow under the top
        {wall.left, wall.bottom, wall.left + t * 1.6f, wall.top},   // shadow beside the left
        {wall.right - t * 1.6f, wall.bottom, wall.right, wall.top}, // shadow beside the right
        {wall.left, wall.top - t, wall.right, wall.top},            // the top
        {wall.left, wall.bottom, wall.left + t, wall.top},          // the left side
        {wall.right - t, wall.bottom, wall.right, wall.top},        // the right side
    };
    // Row order is drawing order, and the index also picks the colour: the three shadows must stay
    // ahead of the three trim strips.
    for (int i = 0; i < 6; ++i) {
        Vector2 corners[4];
        if (Corners(view, strips[i][0], strips[i][1], strips[i][2], strips[i][3], corners) &&
            Visible(view, corners))
            s.ConvexPolygon(corners, i < 3 ? style::kTrimShadow : Lit(style::kTrim));
    }
}

} // namespace topout
