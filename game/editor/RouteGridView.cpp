/*
 * Draws the route grid as a scrolling board and maps screen points back to grid cells. LayoutIn
 * fits the cells into a box and picks which rows show around the selected one; DrawUi and CellAt
 * both start from its result, so a click lands on the cell that was painted as long as both get
 * the same box and selection. Grid rows count upwards while screen pixels count downwards, and
 * CellMin and CellAt each make that flip, so they must change together. A layout whose cell size
 * is 0 means there is nothing to show.
 */
#include "game/editor/RouteGridView.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextRenderer.h"
#include "game/editor/CustomGrid.h"
#include "game/content/HoldCode.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace topout {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kBoard{0.16f, 0.19f, 0.24f, 1};
constexpr Color kCellLine{1, 1, 1, 0.08f};
constexpr Color kLock{0.95f, 0.23f, 0.19f, 1};
constexpr Color kSelection{1, 1, 1, 1};
constexpr Color kHandsPath{1.0f, 0.79f, 0.24f, 0.6f};
constexpr Color kFeetPath{0.35f, 0.72f, 1.0f, 0.6f};
constexpr Color kInk{0.09f, 0.11f, 0.14f, 1};
// Fill for a hold whose code has no row in the mapping table.
constexpr Color kUnknown{0.55f, 0.55f, 0.55f, 1};
// Below this many screen pixels a cell is too small to work on: the view scrolls instead.
constexpr float kMinCell = 14;
// How far into a cell a click still counts as on one of its sides.
constexpr float kSideBand = 0.3f;
// Below this many screen pixels a cell is drawn plainly: square holds and no cell lines.
constexpr float kPlainCell = 24;
// Hold size within its cell, by code (bare wall draws nothing).
constexpr float kHoldSize[kHoldCodeCount] = {0, 0.42f, 0.55f, 0.68f, 0.8f, 0.72f, 0.85f, 0.72f};

// Null when no row carries the code; both callers then fall back to kUnknown. With duplicate codes
// the first row wins.
const ColorToPoint* Row(const std::vector<ColorToPoint>& mapping, int code) {
    for (const ColorToPoint& row : mapping)
        if (row.holdID == code) return &row;
    return nullptr;
}

// Dark digits on light holds, light ones on dark holds.
Color InkFor(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f ? kInk : Color{1, 1, 1, 1}; }

} // namespace

// Flips the row, since the highest shown row is at the top: with firstRow 5 and rows 10, y 14 lies
// 0 cells below the origin and y 5 lies 9 cells below it.
Vector2 RouteGridView::Layout::CellMin(int x, int y) const {
    return origin + Vector2(static_cast<float>(x), static_cast<float>(firstRow + rows - 1 - y)) * cell;
}

// A missing or empty grid or an empty box gives the default layout with cell 0. For 10 by 100
// cells in a 300 by 400 box, the fit of 4 pixels is raised to 14, 28 rows show, and with row 50
// picked firstRow is 36, so rows 36 to 63 are visible.
RouteGridView::Layout RouteGridView::LayoutIn(const engine::UiBox& box) const {
    Layout layout;
    const int width = grid ? grid->Width() : 0, height = grid ? grid->Height() : 0;
    if (width <= 0 || height <= 0 || box.Empty()) return layout;
    layout.cell = std::max(kMinCell, std::floor(std::min(box.size.x / width, box.size.y / height)));
    // At least one row shows even in a box shorter than a cell. The upper limit also keeps height
    // - rows from going negative, which the clamp of firstRow needs for a valid range.
    layout.rows = std::clamp(static_cast<int>(box.size.y / layout.cell), 1, height);
    const int picked = static_cast<int>(selected.y);
    layout.firstRow = std::clamp(picked - layout.rows / 2, 0, height - layout.rows);
    const Vector2 used{layout.cell * static_cast<float>(width), layout.cell * static_cast<float>(layout.rows)};
    // Centres the shown part. The cell size is a whole number, so a rounded origin puts each cell
    // corner on a whole pixel.
    layout.origin = {std::round(box.min.x + (box.size.x - used.x) / 2), std::round(box.min.y + (box.size.y - used.y) / 2)};
    return layout;
}

// Works in cell units from the layout's origin. The outputs are written only when the point is on
// a shown cell; on false they keep their old values.
bool RouteGridView::CellAt(const engine::UiBox& box, Vector2 point, int& x, int& y, int& side) const {
    const Layout layout = LayoutIn(box);
    // Also covers a null grid, for which LayoutIn leaves cell at 0, so the grid can be used below.
    if (!(layout.cell > 0)) return false;
    const Vector2 local = (point - layout.origin) / layout.cell;
    // Floor, not a plain cast: a point 0.3 cells left of the grid must give -1 and be refused,
    // where a cast would give column 0.
    const int column = static_cast<int>(std::floor(local.x));
    const int fromTop = static_cast<int>(std::floor(local.y));
    if (column < 0 || column >= grid->Width() || fromTop < 0 || fromTop >= layout.rows) return false;
    x = column;
    y = layout.firstRow + layout.rows - 1 - fromTop;
    const float fx = local.x - static_cast<float>(column), fy = local.y - static_cast<float>(fromTop);
    // The nearest edge, when the point is in that edge's band.
    const float distances[4] = {fx, fy, 1 - fx, 1 - fy};
    // The index in the array is the side number, so its order must stay left, up, right, down. At
    // fx 0.1 and fy 0.5 the distances are 0.1, 0.5, 0.9 and 0.5, giving side 0; in a tie the
    // earlier side wins.
    side = static_cast<int>(std::min_element(distances, distances + 4) - distances);
    if (distances[side] > kSideBand) side = -1;
    return true;
}

// Paints back to front: board, cells with their holds and locks, closing lines, feet path, hands
// path, codes, then the selection outline. Moving a step changes what covers what.
void RouteGridView::DrawUi(engine::UiPaint& paint) {
    const Layout layout = LayoutIn(paint.box);
    engine::ShapeBuilder& shapes = paint.context.shapes;
    shapes.RoundedRect(paint.box.min, paint.box.size, 18 * paint.scale, kBoard);
    if (!(layout.cell > 0)) return;
    const float c = layout.cell;
    const int width = grid->Width();
    // Cuts off what passes the box, such as paths to rows scrolled out of view or cells that the
    // minimum size makes too wide to fit.
    engine::ScopedUiClip clip(paint.context.list, paint.box);
    engine::TextRenderer& text = paint.context.text;
    // Doubles as the test for showing codes: below 9 they are left out. A 20 pixel cell gives 8
    // and no digits, a 21 pixel cell gives 9.
    const float digits = std::round(c * 0.42f);

    for (int y = layout.firstRow; y < layout.firstRow + layout.rows; ++y)
        for (int x = 0; x < width; ++x) {
            const Vector2 min = layout.CellMin(x, y);
            const bool plain = c < kPlainCell;
            if (!plain) {
                // Each cell draws just its top and left lines, so neighbours don't paint the
                // translucent line twice; the far right and bottom edges are closed after the
                // loop.
                shapes.Rect(min, {c, 1}, kCellLine);
                shapes.Rect(min, {1, c}, kCellLine);
            }
            const int code = *grid->holdPositions.At(x, y);
            if (code != 0) {
                const ColorToPoint* row = Row(mapping, code);
                const Color fill = row ? row->color : kUnknown;
                // The range check keeps an unknown code from indexing past kHoldSize; such a hold
                // takes 0.6 of the cell.
                const float size = c * (code >= 0 && code < kHoldCodeCount ? kHoldSize[code] : 0.6f);
                const Vector2 centre = min + Vector2{c, c} * 0.5f;
                if (plain)
                    shapes.Rect(centre - Vector2{size, size} * 0.5f, {size, size}, fill);
                else
                    shapes.RoundedRect(centre - Vector2{size, size} * 0.5f, {size, size}, size * 0.3f, fill);
            }
            // The components x, y, z and w are the left, up, right and down sides, in the same
            // order as the sides CellAt reports; 1 means locked.
            const engine::Vector4 lock = *grid->lockPositions.At(x, y);
            // At least 2 pixels, so locks stay visible on small cells: 12% of a 50 pixel cell is
            // 6, of a 14 pixel cell 2.
            const float bar = std::max(2.0f, std::round(c * 0.12f));
            if (lock.x == 1) shapes.Rect(min, {bar, c}, kLock);
            if (lock.y == 1) shapes.Rect(min, {c, bar}, kLock);
            if (lock.z == 1) shapes.Rect(min + Vector2{c - bar, 0}, {bar, c}, kLock);
            if (lock.w == 1) shapes.Rect(min + Vector2{0, c - bar}, {c, bar}, kLock);
        }

    const Vector2 top = layout.CellMin(0, layout.firstRow + layout.rows - 1);
    // One pixel longer than the grid, to fill the corner where it meets the right edge.
    shapes.Rect(top + Vector2{0, c * static_cast<float>(layout.rows)}, {c * static_cast<float>(width) + 1, 1}, kCellLine);
    shapes.Rect(top + Vector2{c * static_cast<float>(width), 0}, {1, c * static_cast<float>(layout.rows)}, kCellLine);

    auto centres = [&](const std::vector<Vector2>& cells) {
        std::vector<Vector2> points;
        for (Vector2 cell : cells)
            points.push_back(layout.CellMin(static_cast<int>(cell.x), static_cast<int>(cell.y)) + Vector2{c, c} * 0.5f);
        return points;
    };
    // The feet are drawn first so that the hands' wider line stays on top where the two overlap. A
    // line needs two points, but a single hand position still gets its dot.
    const std::vector<Vector2> feet = centres(feetPath), hands = centres(handsPath);
    if (feet.size() > 1) shapes.Polyline(feet, std::max(2.0f, c * 0.07f), kFeetPath);
    if (hands.size() > 1) shapes.Polyline(hands, std::max(3.0f, c * 0.12f), kHandsPath);
    for (Vector2 p : hands) shapes.Circle(p, std::max(3.0f, c * 0.1f), kHandsPath);

    // The codes go over the climb, so both can be read.
    if (digits >= 9 && text.ready())
        for (int y = layout.firstRow; y < layout.firstRow + layout.rows; ++y)
            for (int x = 0; x < width; ++x) {
                const int code = *grid->holdPositions.At(x, y);
                if (code == 0) continue;
                const ColorToPoint* row = Row(mapping, code);
                const Vector2 centre = layout.CellMin(x, y) + Vector2{c, c} * 0.5f;
                text.AddText(paint.context.list, std::to_string(code),
                             {std::round(centre.x), std::round(centre.y - digits * 0.6f)}, digits,
                             InkFor(row ? row->color : kUnknown), engine::TextAlign::Center, true);
            }

    const int sx = static_cast<int>(selected.x), sy = static_cast<int>(selected.y);
    // LayoutIn keeps a picked row of the grid in view, so this fails only when the selected row
    // lies outside the grid.
    if (sy >= layout.firstRow && sy < layout.firstRow + layout.rows)
        shapes.RoundedRectOutline(layout.CellMin(sx, sy), {c, c}, c * 0.15f, std::max(2.0f, 3 * paint.scale), kSelection);
}

} // namespace topout
