/*
 * Holds the steps the choosing pages share: starting a climb, telling whether a page may still
 * react, and making children that live as long as their page.
 */
#include "game/menus/choice/ChoiceFlow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/menus/BaseMenu.h"

namespace topout::choice_flow {

bool StartClimb(const std::string& routeID) {
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    // Both checks come before anything changes, so a refused route leaves currentArea as it was.
    if (!route || !ContentManager::ConfirmRouteFile(route->routeID)) return false;
    StartCheckedClimb(*route);
    return true;
}

void StartCheckedClimb(const RouteMetadata& route) {
    // The area is set before the start sequence is raised, so whatever answers the sequence
    // already finds the new one in place.
    if (ContentManager* content = ContentManager::instance()) content->currentArea = route.sceneID;
    RaiseStartSequence(route.routeID);
}

// Walks from the object up to its root. Parents without a canvas group are passed over, and a
// single group with either flag off is enough to refuse, so a page whose flags are cleared at the
// start of its fade is refused from that moment.
bool Usable(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<engine::CanvasGroup>();
            group && !(group->interactable && group->blocksRaycasts))
            return false;
    return true;
}

engine::GameObject& MakeChild(engine::GameObject& parent, const std::string& name) {
    engine::Runtime& rt = parent.runtime();
    engine::GameObject& child = rt.CreateObject(name);
    child.SetParent(&parent);
    // Made in whatever scene is loaded: under a persistent page it is kept with the page.
    if (&parent.scene() == &rt.persistentScene()) rt.DontDestroyOnLoad(child);
    return child;
}

} // namespace topout::choice_flow
