#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;

// Shows the prepared hold geometry of the route being played and hides the others: routeHolder
// has one child per route of the scene, named after its routeID.
class RouteToggler : public engine::Component {
public:
    ClimbingData* climbingData = nullptr;
    engine::Ref<engine::GameObject> routeHolder;

    // ROUTE_STARTED.
    void OnRouteLoad(const std::string& eventString);

protected:
    void Awake() override;
};

} // namespace topout
