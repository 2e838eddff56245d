#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

class ClimbingData;
class LaunchData;

// Stands in for the menu pages until they exist: it does the least they do so that a climb can
// be chosen, played and followed by the next one: the route pages remember the chosen route, and
// on the title page Return, a click or a touch stands for the page's main button.
class MenuFlowStandIn : public engine::Component {
public:
    ClimbingData* climbingData = nullptr;
    LaunchData* launchData = nullptr;

    // The start sequence a route choice raises.
    static void StartClimb(const std::string& routeID);

    void OnMenuTransitionComplete(const std::string& menuName);
    void OnRouteSelected(const std::string& routeID);

    const std::string& currentMenu() const { return menu; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Play();
    std::string menu = "TITLE_MENU";
};

} // namespace topout
