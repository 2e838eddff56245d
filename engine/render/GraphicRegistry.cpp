/*
 * Tracks graphics from construction to destruction and picks out, in drawing order, those a frame
 * may show. New graphics start in a loose list; Collect moves the ones with a row reach into rows
 * keyed by their world y, then visits the loose list and only the rows near the view. Each graphic
 * remembers its slot in whichever list holds it, which makes removal cheap.
 */
#include "engine/render/GraphicRegistry.h"

#include "engine/render/CameraView.h"
#include "engine/render/Graphic.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

Graphic::Graphic() {
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        home = &rt->graphicRegistry();
        home->Add(*this);
    }
}
Graphic::~Graphic() {
    if (home) home->Remove(*this);
}

bool Graphic::Cover(const CameraView&, float&, float&, float&, float&) const { return false; }

void GraphicRegistry::Add(Graphic& graphic) {
    graphic.made = ++made;
    graphic.placed = false;
    graphic.slot = static_cast<int>(loose.size());
    loose.push_back(&graphic);
}

// Fills the gap with the last entry instead of shifting the rest, so that entry's slot must be
// updated too. This scrambles the list, which is harmless because Collect sorts what it gathers.
void GraphicRegistry::Take(std::vector<Graphic*>& list, Graphic& graphic) {
    const auto at = static_cast<size_t>(graphic.slot);
    if (at >= list.size() || list[at] != &graphic) return;
    list[at] = list.back();
    list[at]->slot = graphic.slot;
    list.pop_back();
    graphic.slot = -1;
}

void GraphicRegistry::Remove(Graphic& graphic) {
    if (graphic.placed) {
        auto found = rows.find(graphic.row);
        if (found != rows.end()) {
            Take(found->second, graphic);
            if (found->second.empty()) rows.erase(found);
        }
    } else {
        Take(loose, graphic);
    }
}

void GraphicRegistry::File(Graphic& graphic) {
    Take(loose, graphic);
    const float y = graphic.transform().position().y;
    // Floor keeps rows one unit tall below zero as well: y -0.5 goes to row -1, not 0. The clamp
    // keeps the cast within int range.
    graphic.row = std::isfinite(y) ? static_cast<int>(std::floor(std::clamp(y, -1e6f, 1e6f))) : 0;
    graphic.placed = true;
    std::vector<Graphic*>& list = rows[graphic.row];
    graphic.slot = static_cast<int>(list.size());
    list.push_back(&graphic);
    farthestReach = std::max(farthestReach, graphic.rowReach);
}

void GraphicRegistry::Collect(Runtime& runtime, const CameraView& view, std::vector<Graphic*>& out) {
    out.clear();
    // Graphics made since the last frame that stay where they are go to their rows now that
    // their place is set.
    for (size_t i = 0; i < loose.size();) {
        Graphic& g = *loose[i];
        // File moves the last loose graphic into position i, so i advances only when nothing was
        // taken out.
        if (g.rowReach >= 0 && g.attached() && !g.destroyed()) File(g);
        else ++i;
    }
    // Each graphic's place in the drawing order is read once, not at every comparison of the sort.
    const Scene* persistent = &runtime.persistentScene();
    sorting.clear();
    const auto take = [&](Graphic* g) {
        if (!g->attached() || g->destroyed() || !g->isActiveAndEnabled() || &g->gameObject().runtime() != &runtime)
            return;
        sorting.push_back({g->sortingOrder, &g->gameObject().scene() != persistent, g->made, g});
    };
    for (Graphic* g : loose) take(g);
    Vector2 seenMin, seenMax;
    auto first = rows.begin(), last = rows.end();
    if (view.VisiblePlane(seenMin, seenMax)) {
        // Rows are widened by the largest reach filed so far. With 10.2 to 20.4 visible and a
        // reach of 1.5, this visits rows 7 to 21. When the view has no visible plane, every row is
        // visited.
        first = rows.lower_bound(static_cast<int>(std::floor(std::max(seenMin.y - farthestReach, -1e6f))) - 1);
        last = rows.upper_bound(static_cast<int>(std::floor(std::min(seenMax.y + farthestReach, 1e6f))));
    }
    for (auto it = first; it != last; ++it)
        for (Graphic* g : it->second) take(g);
    // False sorts before true, so persistent graphics come first within an order. `made` is
    // unique, so ties can't reorder between frames.
    std::sort(sorting.begin(), sorting.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.order, a.later, a.made) < std::tie(b.order, b.later, b.made);
    });
    for (const Placed& placed : sorting) out.push_back(placed.graphic);
}

} // namespace engine
