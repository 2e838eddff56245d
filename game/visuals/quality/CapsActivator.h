#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/visuals/quality/CapsInfo.h"

namespace engine {
class GameObject;
}

namespace topout {

// Shows or hides an object by the device rating when it is created (costly effects only on
// strong devices, their cheap stand-ins only on weak ones).
class CapsActivator : public engine::Component {
public:
    CapsCondition when = CapsCondition::AtLeast;
    CapsRanking ranking = CapsRanking::High;
    // Empty: this component's own object.
    engine::Ref<engine::GameObject> activate;

    void Evaluate();
    static bool ConditionHolds(CapsCondition when, CapsRanking device, CapsRanking ranking);

protected:
    void Awake() override { Evaluate(); }
};

} // namespace topout
