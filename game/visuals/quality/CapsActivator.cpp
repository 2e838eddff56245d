#include "game/visuals/quality/CapsActivator.h"

#include "engine/scene/GameObject.h"

namespace topout {

bool CapsActivator::ConditionHolds(CapsCondition when, CapsRanking device, CapsRanking ranking) {
    switch (when) {
    case CapsCondition::AtLeast:
        return device >= ranking;
    case CapsCondition::LessThan:
        return device < ranking;
    case CapsCondition::Exactly:
        return device == ranking;
    }
    return false;
}

void CapsActivator::Evaluate() {
    // A target that was set but is gone has nothing left to switch.
    engine::GameObject* target = activate.Address() ? activate.Get() : &gameObject();
    if (target) target->SetActive(ConditionHolds(when, CapsInfo::Ranking(), ranking));
}

} // namespace topout
