/*
 * Keeps rows of bolt objects in step with the camera's view. SpawnBolts clears the old field and
 * works out where the new one ends; from then on LateUpdate runs FollowView, which drops rows out
 * of view and makes a limited number of missing ones. The map of rows is the shared record: a key
 * in it means that row has been made.
 */
#include "game/visuals/wall/BoltSpawner.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/grid/GridData.h"
#include "game/content/RouteFileCheck.h"
#include "game/visuals/wall/WallRows.h"
#include "game/visuals/wall/WallStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace topout {

void BoltSpawner::SpawnBolts() {
    if (!gridData || !bolt) return;
    for (auto& [y, row] : rows)
        DropRow(row);
    rows.clear();
    // A height no route can have (the grid build refuses it) must not flood the scene.
    const float top = std::min(gridData->gridDimensions.y, static_cast<float>(kMaxRouteHeight));
    // Rounded up, so a height of 12.5 gives 13 and a top row of 12. A height of -1 or less, or
    // NaN, leaves no rows at all.
    rowsEnd = top > kFirstRow ? static_cast<int>(std::ceil(top)) : kFirstRow;
    FollowView();
}

void BoltSpawner::LateUpdate() {
    if (bolt) FollowView();
}

void BoltSpawner::FollowView() {
    RowSpan seen = SeenRows(kRowMargin);
    // Seen from afar no bolt is drawn, so none is made.
    if (seen.pixelsPerRow < wall_style::kFarCellPixels) seen.last = seen.first - 1;
    for (auto it = rows.begin(); it != rows.end();) {
        if (seen.Holds(it->first)) {
            ++it;
            continue;
        }
        DropRow(it->second);
        it = rows.erase(it);
    }
    // When seen from afar, last lies below first here, so nothing is wanted.
    const int first = std::max(kFirstRow, seen.first), last = std::min(rowsEnd - 1, seen.last);
    std::vector<int> wanted;
    for (int y = first; y <= last; ++y)
        if (!rows.count(y)) wanted.push_back(y);
    // With rows 0 to 100 all missing, the middle is 50 and this frame makes rows 18 to 81; the
    // rest are still missing next frame and get their turn then.
    const int middle = first + (last - first) / 2;
    std::stable_sort(wanted.begin(), wanted.end(),
                     [middle](int a, int b) { return std::abs(a - middle) < std::abs(b - middle); });
    if (wanted.size() > static_cast<size_t>(kRowsPerFrame)) wanted.resize(kRowsPerFrame);
    for (int y : wanted) SpawnRow(y);
}

void BoltSpawner::SpawnRow(int y) {
    engine::Runtime& rt = engine::Runtime::Current();
    // The entry is made even if no bolt comes back, so such a row counts as done and is not tried
    // again each frame.
    std::vector<engine::Ref<engine::GameObject>>& row = rows[y];
    for (int x = kFirstColumn; x < kFirstColumn + kColumns; ++x) {
        engine::GameObject* copy = bolt(rt);
        if (!copy) continue;
        copy->SetParent(&gameObject());
        copy->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
        copy->transform().localEulerAngles = engine::Vector3::Zero();
        row.push_back(copy->ref());
    }
}

void BoltSpawner::DropRow(std::vector<engine::Ref<engine::GameObject>>& row) {
    engine::Runtime& rt = engine::Runtime::Current();
    for (const auto& old : row)
        if (engine::GameObject* object = old.Get()) rt.Destroy(*object);
    row.clear();
}

} // namespace topout
