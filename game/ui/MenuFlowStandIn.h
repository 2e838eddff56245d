#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

// Stands in for the menu pages that do not exist yet: the in-climb page loads the current area's
// scene 1 s after its transition completes, and the title backdrop comes back when the title or
// the locations open.
class MenuFlowStandIn : public engine::Component {
public:
    static constexpr float kAreaLoadDelay = 1;

    void OnMenuTransitionComplete(const std::string& menuName);

protected:
    void Awake() override;
};

} // namespace topout
