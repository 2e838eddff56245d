/*
 * Shows the route being played by comparing child names with the identifier in climbingData each
 * time ROUTE_STARTED arrives; the event's own text is not used.
 */
#include "game/content/RouteToggler.h"

#include "engine/scene/GameObject.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"

namespace topout {

void RouteToggler::Awake() {
    EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &RouteToggler::OnRouteLoad);
}

void RouteToggler::OnRouteLoad(const std::string&) {
    engine::GameObject* holder = routeHolder.Get();
    if (!holder) return;
    const std::string playing =
        climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : std::string();
    // Switching a child on wakes its components, which may add objects: walk a copy.
    const std::vector<engine::Transform*> children = holder->transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject& route = child->gameObject();
        // With no route being played every child is switched off; the empty test keeps a nameless
        // child from matching.
        route.SetActive(!playing.empty() && route.name == playing);
    }
}

} // namespace topout
