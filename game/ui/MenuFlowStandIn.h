#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

class ClimbingData;

// Stands in for the menu pages that do not exist yet: it does the least they do so that a climb
// can be loaded, played and followed by the next one. The in-climb page loads the current area's
// scene 1 s after its transition completes; on the success page, Return, a click or a touch
// stands for its next button.
class MenuFlowStandIn : public engine::Component {
public:
    static constexpr float kAreaLoadDelay = 1;

    ClimbingData* climbingData = nullptr;

    // The start sequence a route choice raises.
    static void StartClimb(const std::string& routeID);

    void OnMenuTransitionComplete(const std::string& menuName);

    const std::string& currentMenu() const { return menu; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Next();
    std::string menu = "TITLE_MENU";
};

} // namespace topout
