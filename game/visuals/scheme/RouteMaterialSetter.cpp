/*
 * Walks the objects from this one downwards and adjusts the holds found there. ApplyMaterials
 * paints the holds first, then gives the lock markers a single colour from the same pair of
 * materials. FixTransforms is independent of it and only moves markers that already exist. Both
 * collect their targets afresh on each call, so holds added since the last call are included.
 */
#include "game/visuals/scheme/RouteMaterialSetter.h"

#include "engine/scene/GameObject.h"
#include "game/content/HoldCode.h"
#include "game/feedback/LockSpriteGraphic.h"
#include "game/feedback/LockSwitcher.h"
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "game/visuals/scheme/Material.h"

#include <vector>

namespace topout {

namespace {

// Every component of type T on an object and the objects below it, depth first.
template <class T> void CollectBelow(engine::GameObject& object, std::vector<T*>& out) {
    // The cast also accepts classes derived from T. Destroyed components are passed over, and a
    // destroyed child below takes its whole subtree out of the search.
    for (const auto& c : object.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (engine::Transform* child : object.transform().children())
        if (!child->gameObject().destroyed()) CollectBelow(child->gameObject(), out);
}

// The lock marker of one side, when the hold has made it.
void MoveMarker(engine::GameObject& hold, size_t side, float y, float z) {
    // A hold without a lock switcher, with too few markers or with a marker already gone is left
    // as it is.
    const auto* locks = hold.GetComponent<LockSwitcher>();
    engine::GameObject* marker = locks && side < locks->lockSprites.size() ? locks->lockSprites[side].Get() : nullptr;
    if (!marker) return;
    engine::Vector3& local = marker->transform().localPosition;
    // This writes through the reference into the marker's transform. The sideways offset x is
    // kept; only y and z are replaced.
    local = {local.x, y, z};
}

} // namespace

void RouteMaterialSetter::ApplyMaterials() {
    std::vector<HoldColorAccesser*> holds;
    CollectBelow(gameObject(), holds);
    for (HoldColorAccesser* hold : holds)
        hold->SetMaterials(darkMat, brightMat);

    std::vector<LockSwitcher*> switchers;
    CollectBelow(gameObject(), switchers);
    for (LockSwitcher* locks : switchers) {
        // The hold type is read from the colour component on the same object as the switcher.
        // Without that component the markers take the bright colour.
        const auto* paint = locks->gameObject().GetComponent<HoldColorAccesser>();
        // The top hold's markers stand out on its bright tape in the dark colour.
        const Material* source = paint && paint->holdType == CodeNumber(HoldCode::Top) ? darkMat : brightMat;
        if (!source) continue;
        // The colour is stored on the switcher as well as painted on the markers it has now.
        locks->markerColor = source->color;
        for (const auto& sprite : locks->lockSprites)
            if (engine::GameObject* object = sprite.Get())
                if (auto* graphic = object->GetComponent<LockSpriteGraphic>()) graphic->color = source->color;
    }
}

// The offsets are absolute, not added to the old ones, so a second call changes nothing more. For
// a top hold, marker 0 goes to y -0.06 and z 0.02, and marker 1 to y -0.04 and z -0.01; save and
// start holds move marker 0 only.
void RouteMaterialSetter::FixTransforms() {
    std::vector<HoldColorAccesser*> holds;
    CollectBelow(gameObject(), holds);
    for (HoldColorAccesser* hold : holds) {
        engine::GameObject& object = hold->gameObject();
        if (hold->holdType == CodeNumber(HoldCode::Top)) {
            MoveMarker(object, 0, -0.06f, 0.02f);
            MoveMarker(object, 1, -0.04f, -0.01f);
        } else if (hold->holdType == CodeNumber(HoldCode::Save) || hold->holdType == CodeNumber(HoldCode::Start)) {
            MoveMarker(object, 0, -0.06f, 0.02f);
        }
    }
}

} // namespace topout
