/*
 * Maps trigger names to list positions and back by scanning one list, answering 9999 for an
 * unknown name and empty text for an out-of-range position.
 */
#include "game/animation/driver/AnimationLogicTriggers_SO.h"

namespace topout {

int32_t AnimationLogicTriggers_SO::GetTriggerIndexForString(const std::string& triggerName) const {
    for (size_t i = 0; i < triggerValues.size(); ++i)
        if (triggerValues[i] == triggerName) return static_cast<int32_t>(i);
    return kNotFound;
}

std::string AnimationLogicTriggers_SO::GetStringForIndex(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= triggerValues.size()) return {};
    return triggerValues[static_cast<size_t>(id)];
}

} // namespace topout
