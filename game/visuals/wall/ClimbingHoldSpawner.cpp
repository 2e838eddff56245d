/*
 * Shows a route's holds either as objects, row by row near the view, or as strips of a painted
 * picture. OnSpawnVisuals resets everything for a new route; LateUpdate then runs
 * SpawnHoldVisuals, which drops and makes rows and notes the result in rowSpawned. Draw reads the
 * same flags and covers the rows in view that have no objects, painting the far pictures the first
 * time they are needed. farMade ties those pictures to the current route, so it must be cleared
 * whenever the route changes.
 */
#include "game/visuals/wall/ClimbingHoldSpawner.h"

#include "engine/core/Log.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/ClimbingData.h"
#include "game/feedback/LockSwitcher.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/wall/HoldObjectData.h"
#include "game/visuals/wall/WallRows.h"
#include "game/visuals/wall/WallStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace topout {

namespace {
// The grid of spawned holds: the dimensions truncated; empty for a size no route can have
// (the grid build refuses those too).
Grid2D<engine::Ref<engine::GameObject>> HoldGrid(engine::Vector2 dimensions) {
    const float limit = static_cast<float>(RouteToGridCreator::kMaxCells);
    // Written as a negated test so that a NaN dimension fails too; passing it also comes before
    // the casts to int.
    if (!(dimensions.x >= 1 && dimensions.y >= 1 && dimensions.x <= limit && dimensions.y <= limit))
        return {};
    const int width = static_cast<int>(dimensions.x), height = static_cast<int>(dimensions.y);
    // Multiplied as long long, so the product cannot overflow an int before it is compared.
    if (static_cast<long long>(width) * height > RouteToGridCreator::kMaxCells) return {};
    return {width, height};
}

// Seen from this far off a row's holds are not worth objects: the far picture shows them.
bool SeenFromAfar(const RowSpan& seen) { return seen.pixelsPerRow < wall_style::kFarCellPixels; }

uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// Half the size each way: each texel the average of four, weighted by their cover.
engine::Picture HalfSize(const engine::Picture& from) {
    engine::Picture half(std::max(1, from.width / 2), std::max(1, from.height / 2));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamps matter only for a picture one texel wide or high, where the same
                    // texel is read twice.
                    const uint32_t texel = from.At(std::min(from.width - 1, 2 * x + dx), std::min(from.height - 1, 2 * y + dy));
                    const uint32_t alpha = texel >> 24;
                    r += (texel & 0xFF) * alpha;
                    g += ((texel >> 8) & 0xFF) * alpha;
                    b += ((texel >> 16) & 0xFF) * alpha;
                    a += alpha;
                }
            // Four empty texels would divide by zero below, so the new texel keeps the value the
            // picture started with.
            if (a == 0) continue;
            // Colour is divided by the summed alpha, alpha by the four texels, rounded. One opaque
            // texel beside three empty ones keeps its exact colour and gets alpha (255 + 2) / 4 =
            // 64, so empty neighbours do not darken the edges.
            half.At(x, y) = engine::PackRgba(static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a),
                                             static_cast<uint8_t>(b / a), static_cast<uint8_t>((a + 2) / 4));
        }
    return half;
}
} // namespace

ClimbingHoldSpawner::ClimbingHoldSpawner() { sortingOrder = wall_style::kHoldOrder; }

void ClimbingHoldSpawner::OnSpawnVisuals() {
    if (!gridData) {
        engine::Log::Error("ClimbingHoldSpawner needs the grid data");
        return;
    }
    // The old holds are found through allHolds, so they must go before the grid is replaced.
    if (spawned)
        for (int y = 0; y < allHolds.height(); ++y)
            DropRow(y);
    // Also clears farMade, so the next far draw paints this route and not the last one.
    LetFarPicturesGo();
    allHolds = HoldGrid(gridData->gridDimensions);
    rowSpawned.assign(static_cast<size_t>(allHolds.height()), false);
    holdColor = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->holdColor : 0;
    spawned = true;
    SpawnHoldVisuals();
}

void ClimbingHoldSpawner::LateUpdate() {
    if (spawned) SpawnHoldVisuals();
}

void ClimbingHoldSpawner::OnDestroy() { LetFarPicturesGo(); }

// True once SpawnRow has run for the row, even if it had no points: an empty row is neither tried
// again each frame nor drawn from the far picture.
bool ClimbingHoldSpawner::RowHasHolds(int y) const {
    return y >= 0 && y < static_cast<int>(rowSpawned.size()) && rowSpawned[static_cast<size_t>(y)];
}

void ClimbingHoldSpawner::SpawnHoldVisuals() {
    if (!gridData || !holdObjects) return;
    const RowSpan seen = SeenRows(kRowMargin);
    const bool far = SeenFromAfar(seen);
    std::vector<int> wanted;
    for (int y = 0; y < static_cast<int>(rowSpawned.size()); ++y) {
        // From afar no row is kept, so the loop drops all the objects and wants none.
        const bool keep = !far && seen.Holds(y);
        if (!keep && rowSpawned[static_cast<size_t>(y)]) {
            DropRow(y);
            rowSpawned[static_cast<size_t>(y)] = false;
        }
        if (keep && !rowSpawned[static_cast<size_t>(y)]) wanted.push_back(y);
    }
    if (wanted.empty()) return;
    // The middle of the view first; the rows further out follow in the next frames.
    const long long middle = (static_cast<long long>(seen.first) + seen.last) / 2;
    std::stable_sort(wanted.begin(), wanted.end(),
                     [middle](int a, int b) { return std::llabs(a - middle) < std::llabs(b - middle); });
    // The budget counts cells, not holds made, so a sparse row costs as much as a full one. At a
    // width of 40, 25 rows come to 1000, still under 1024, and a 26th is made before the loop
    // stops.
    const int perRow = std::max(1, allHolds.width());
    int made = 0;
    for (int y : wanted) {
        if (made >= kHoldsPerFrame) break;
        SpawnRow(y);
        rowSpawned[static_cast<size_t>(y)] = true;
        made += perRow;
    }
}

void ClimbingHoldSpawner::SpawnRow(int y) {
    engine::Runtime& rt = engine::Runtime::Current();
    const PointGrid& points = gridData->climbablePoints;
    for (int x = 0; x < points.width(); ++x) {
        const auto* cell = points.At(x, y);
        if (!cell || !*cell) continue;
        const Point* point = &**cell;
        const HoldObjectData::Template* make = holdObjects->ReturnObjectByIndex(point->pointTypeID);
        engine::GameObject* hold = make ? (*make)(rt) : nullptr;
        if (!hold) continue;
        const engine::Vector3 position{point->position.x, point->position.y, 0};
        hold->SetParent(&gameObject());
        hold->transform().SetPosition(position);
        hold->transform().localEulerAngles = engine::Vector3::Zero();
        if (auto* locks = hold->GetComponent<LockSwitcher>()) locks->SetLock(gridData->GetLockAt(position));
        if (auto* paint = hold->GetComponent<HoldColorAccesser>()) paint->SetColor(holdColor);
        if (auto* graphic = hold->GetComponent<HoldGraphic>()) graphic->pattern = holdColor;
        // DropRow finds holds through this slot, which comes from the point's position and not
        // from x and y; the position must therefore truncate to the point's own cell.
        if (auto* slot = allHolds.At(static_cast<int>(position.x), static_cast<int>(position.y))) *slot = hold->ref();
    }
}

// Leaves rowSpawned alone: SpawnHoldVisuals clears the flag itself, and OnSpawnVisuals rebuilds
// the whole list.
void ClimbingHoldSpawner::DropRow(int y) {
    engine::Runtime& rt = engine::Runtime::Current();
    for (int x = 0; x < allHolds.width(); ++x)
        if (auto* slot = allHolds.At(x, y)) {
            if (engine::GameObject* hold = slot->Get()) rt.Destroy(*hold);
            *slot = {};
        }
}

// Each hold a dab of its colour, as wide as the hold and 0.7 as tall, its edges covering the
// texels they cross in part; row 0 at the bottom of the picture.
std::vector<engine::Picture> ClimbingHoldSpawner::FarPictures() const {
    // Needs gridData and holdObjects, which Draw checks before calling.
    const int width = allHolds.width(), height = allHolds.height();
    constexpr int k = kFarTexelsPerCell;
    engine::Picture finest(width * k, height * k);
    const engine::Color color = holdObjects->farColor ? holdObjects->farColor(holdColor) : wall_style::kHoldColors[0].dark;
    const uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b);
    const PointGrid& points = gridData->climbablePoints;
    for (int y = 0; y < std::min(height, points.height()); ++y)
        for (int x = 0; x < std::min(width, points.width()); ++x) {
            const auto* cell = points.At(x, y);
            if (!cell || !*cell) continue;
            const int code = (*cell)->pointTypeID;
            const float across = HoldGraphic::Width(code);
            // Types with no template are passed over as in SpawnRow, so the picture shows no hold
            // that would vanish on coming closer.
            if (across <= 0 || !holdObjects->ReturnObjectByIndex(code)) continue;
            // Wall rows count upwards and picture rows downwards: in a wall 10 high, row 0 is
            // centred at texel 38 of 40.
            const float cx = (static_cast<float>(x) + 0.5f) * k, cy = (static_cast<float>(height - 1 - y) + 0.5f) * k;
            // A hold no wider than a cell stays within its own 4 by 4 texels, so dabs neither
            // overwrite each other nor leave the picture.
            const float halfX = across * k * 0.5f, halfY = across * 0.7f * k * 0.5f;
            for (int ty = static_cast<int>(cy - halfY); ty < static_cast<int>(std::ceil(cy + halfY)); ++ty)
                for (int tx = static_cast<int>(cx - halfX); tx < static_cast<int>(std::ceil(cx + halfX)); ++tx) {
                    // The overlap of dab and texel, each way. A hold 0.5 wide in column 2 spans 9
                    // to 11 and fills texels 9 and 10; centred at 38 it spans 37.3 to 38.7 in
                    // height, so texels 37 and 38 get 0.7 of the colour's alpha.
                    const float coverX = std::min(cx + halfX, tx + 1.0f) - std::max(cx - halfX, static_cast<float>(tx));
                    const float coverY = std::min(cy + halfY, ty + 1.0f) - std::max(cy - halfY, static_cast<float>(ty));
                    if (coverX <= 0 || coverY <= 0) continue;
                    finest.At(tx, ty) = engine::PackRgba(r, g, b, Channel(coverX * coverY * color.a));
                }
        }
    std::vector<engine::Picture> levels;
    levels.push_back(std::move(finest));
    // Starting from 4 texels a cell this adds levels of 2 and 1, three in all; the sides are
    // multiples of 4, so each halving is exact.
    for (int texels = k / 2; texels >= 1; texels /= 2) levels.push_back(HalfSize(levels.back()));
    return levels;
}

// The textures shrink to a texel once the route that painted them is gone.
void ClimbingHoldSpawner::LetFarPicturesGo() {
    if (!farMade) return;
    farMade = false;
    engine::Renderer* renderer = gameObject().runtime().renderer();
    if (!renderer || !farTextures) return;
    // The ids stay in the list, so the next route updates these textures instead of creating more.
    for (engine::TextureId id : farTextures->levels) renderer->textures().Update(id, engine::Picture(1, 1));
}

void ClimbingHoldSpawner::Draw(engine::DrawContext& context) {
    if (!spawned || !gridData || !holdObjects || !farTextures || allHolds.height() == 0) return;
    // No margin here: a row made ahead beyond the view's edges needs no picture.
    const RowSpan seen = SeenRows(0);
    const int first = std::max(0, seen.first), last = std::min(allHolds.height() - 1, seen.last);
    bool bare = false;
    for (int y = first; y <= last && !bare; ++y) bare = !RowHasHolds(y);
    if (!bare) return;
    if (!farMade) {
        std::vector<engine::Picture> pictures = FarPictures();
        // Textures left by an earlier route are repainted, and new ones are created only for
        // levels the list lacks.
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (i < farTextures->levels.size())
                context.textures.Update(farTextures->levels[i], std::move(pictures[i]));
            else
                farTextures->levels.push_back(context.textures.Create(std::move(pictures[i])));
        }
        farMade = true;
    }
    // The level whose texels come closest to the screen's pixels without many more of them.
    size_t level = 0;
    // At 2 pixels a row, 2 < 3 leaves the finest level, but 2 < 1.5 fails, so the level of 2
    // texels a cell is used. At 1 pixel both tests pass and the coarsest is taken.
    for (float texels = kFarTexelsPerCell; texels > 1 && seen.pixelsPerRow < texels * 0.75f && level + 1 < farTextures->levels.size(); texels /= 2)
        ++level;
    const engine::TextureId texture = farTextures->levels[level];
    // Rows without holds, in strips short enough that a tilted camera bends them no more than
    // the holds themselves would be.
    constexpr int kStrip = 16;
    const float width = static_cast<float>(allHolds.width()), height = static_cast<float>(allHolds.height());
    for (int y = first; y <= last;) {
        if (RowHasHolds(y)) {
            ++y;
            continue;
        }
        int end = y;
        while (end + 1 <= last && end + 1 < y + kStrip && !RowHasHolds(end + 1)) ++end;
        // Cells are centred on whole numbers, so a strip of rows 0 to 15 runs from -0.5 to 15.5.
        const float bottom = static_cast<float>(y) - 0.5f, top = static_cast<float>(end) + 0.5f;
        const engine::Vector3 corners[4] = {{-0.5f, top, 0}, {width - 0.5f, top, 0}, {width - 0.5f, bottom, 0}, {-0.5f, bottom, 0}};
        engine::Vertex quad[4];
        bool seenAll = true;
        for (int i = 0; i < 4 && seenAll; ++i) {
            float ppu = 0;
            seenAll = context.view.Project(corners[i], quad[i].position, ppu);
            // Flips the height to match FarPictures: the wall's bottom edge at -0.5 gives 1, its
            // top edge at height - 0.5 gives 0.
            quad[i].uv = {(corners[i].x + 0.5f) / width, (height - 0.5f - corners[i].y) / height};
            quad[i].color = {1, 1, 1, 1};
        }
        // If one corner cannot be projected the whole strip is left out, since its remaining
        // vertices were not filled in.
        if (seenAll) {
            const uint32_t at = context.list.AddVertices(quad, 4);
            context.list.AddTriangle(texture, at, at + 1, at + 2);
            context.list.AddTriangle(texture, at, at + 2, at + 3);
        }
        y = end + 1;
    }
}

} // namespace topout
