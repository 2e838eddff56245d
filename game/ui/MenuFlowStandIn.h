#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

// Stands in for what the menu pages do not do yet: the title backdrop comes back when the title
// or the locations open.
class MenuFlowStandIn : public engine::Component {
public:
    void OnMenuTransitionComplete(const std::string& menuName);

protected:
    void Awake() override;
};

} // namespace topout
