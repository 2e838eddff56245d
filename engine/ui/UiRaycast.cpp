#include "engine/ui/UiRaycast.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"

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

bool UiRect::Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool BlocksRaycasts(const GameObject& object) {
    return GroupsAllow(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool AcceptsPointer(const GameObject& object) {
    return GroupsAllow(object, [](const CanvasGroup& g) { return g.blocksRaycasts && g.interactable; });
}

Component* RaycastUI(Vector2 screenPos) {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    Component* top = nullptr;
    for (UiRect* rect : rt->FindObjectsOfType<UiRect>())
        if (rect->raycastTarget && rect->Contains(screenPos) && BlocksRaycasts(rect->gameObject()))
            top = rect;
    return top;
}

bool IsPointerOverUI(Vector2 screenPos) { return RaycastUI(screenPos) != nullptr; }

} // namespace engine
