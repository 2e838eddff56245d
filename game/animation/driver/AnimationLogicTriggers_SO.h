#pragma once

#include "engine/scene/DataAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace topout {

// A lookup of trigger names by position.
class AnimationLogicTriggers_SO : public engine::DataAsset {
public:
    static constexpr int32_t kNotFound = 9999;

    std::vector<std::string> triggerValues;

    // The first position of `triggerName`, or 9999.
    int32_t GetTriggerIndexForString(const std::string& triggerName) const;
    // The entry at `id`; no text outside the list.
    std::string GetStringForIndex(int id) const;
};

} // namespace topout
