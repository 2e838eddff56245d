/*
 * Finds the interface element under a screen point. Enabled elements keep themselves in the
 * runtime's list, sorted by when they woke. RaycastUI walks that list, drops what cannot be hit
 * there and keeps the highest canvas layer; the list order settles ties, so it has to stay sorted.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

namespace {

// Walks the object and its ancestors; false as soon as a live group fails the test.
template <class Test> bool GroupsAllow(const GameObject& object, Test test) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group && !group->destroyed() && group->enabled() && !test(*group)) return false;
        }
    }
    return true;
}

} // namespace

const std::vector<UiRect*>& UiRect::Enabled() {
    static const std::vector<UiRect*> none;
    const Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->registries().uiRects : none;
}

// Set on waking and not on enabling, so an element switched off and on again returns to its old
// place in the order.
void UiRect::Awake() { born = ++gameObject().runtime().registries().uiRectsWoken; }

void UiRect::OnEnable() {
    std::vector<UiRect*>& rects = gameObject().runtime().registries().uiRects;
    // Finds the first element born later: with 1, 2 and 5 in the list, one born 3 goes in before
    // 5.
    auto at = std::upper_bound(rects.begin(), rects.end(), born, [](uint64_t b, const UiRect* r) { return b < r->born; });
    rects.insert(at, this);
}

void UiRect::OnDisable() { std::erase(gameObject().runtime().registries().uiRects, this); }

bool UiRect::Contains(Vector2 point) const {
    // A rectangle whose max lies below its min contains no point.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool BlocksRaycasts(const GameObject& object) {
    return GroupsAllow(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool AcceptsPointer(const GameObject& object) {
    return GroupsAllow(object, [](const CanvasGroup& g) { return g.blocksRaycasts && g.interactable; });
}

int DrawLayer(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->sortingOrder : 0;
}

Component* RaycastUI(Vector2 screenPos) {
    Component* top = nullptr;
    int topLayer = 0;
    for (UiRect* rect : UiRect::Enabled()) {
        if (!rect->raycastTarget || !rect->Contains(screenPos) || !BlocksRaycasts(rect->gameObject())) continue;
        // What is drawn over the rest takes the pointer: the higher canvas, then the newer element.
        const int layer = DrawLayer(rect->gameObject());
        // An equal layer replaces the earlier hit, so layers 0, 5, 5, 0 give the third element.
        // Testing `top` first lets a canvas with a negative order be hit as well.
        if (top && layer < topLayer) continue;
        top = rect;
        topLayer = layer;
    }
    return top;
}

bool IsPointerOverUI(Vector2 screenPos) { return RaycastUI(screenPos) != nullptr; }

} // namespace engine
