/*
 * Matches a hold's markers to its lock vector and reuses those it has: a side that loses its lock
 * keeps its marker, hidden, for the next time.
 */
#include "game/feedback/LockSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/feedback/LockSpriteGraphic.h"

#include <algorithm>
#include <iterator>

namespace topout {

void LockSwitcher::SetLock(engine::Vector4 lockType) {
    const float sides[] = {lockType.x, lockType.y, lockType.z, lockType.w};
    // Most holds of a route have no lock: they get no list of markers either.
    const bool anyLocked = std::any_of(std::begin(sides), std::end(sides), [](float side) { return side == 1; });
    if (makeMarker && anyLocked && lockSprites.size() < 4) lockSprites.resize(4);
    const size_t count = std::min<size_t>(lockSprites.size(), 4);
    // A side counts as locked at exactly 1, so (1, 0, 0, 1) shows the left and down markers and
    // hides the others.
    for (size_t i = 0; i < count; ++i) {
        const bool locked = sides[i] == 1;
        engine::GameObject* sprite = lockSprites[i].Get();
        if (!sprite && locked && makeMarker) {
            sprite = makeMarker(static_cast<int>(i));
            if (!sprite) continue;
            lockSprites[i] = sprite->ref();
            // Only a marker made here is coloured; a clear markerColor leaves it its own colour.
            if (auto* graphic = sprite->GetComponent<LockSpriteGraphic>(); graphic && markerColor.a > 0)
                graphic->color = markerColor;
        }
        if (sprite) sprite->SetActive(locked);
    }
}

} // namespace topout
