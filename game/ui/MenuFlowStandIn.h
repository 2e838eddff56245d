#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

class ClimbingData;
class LaunchData;

// Stands in for the menu pages until they exist: it does the least they do so that a climb can
// be chosen, loaded, played and followed by the next one. The in-climb page loads the current
// area's scene 1 s after its transition completes; the route pages remember the chosen route. On the title page,
// Return, a click or a touch stands for the page's main button.
class MenuFlowStandIn : public engine::Component {
public:
    static constexpr float kAreaLoadDelay = 1;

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
