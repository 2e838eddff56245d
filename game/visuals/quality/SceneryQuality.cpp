/*
 * Clamps a stored "Quality" to the three tiers, so 7 counts as 2; with no runtime or no stored
 * key, the device rating decides.
 */
#include "game/visuals/quality/SceneryQuality.h"

#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/visuals/quality/CapsInfo.h"

#include <algorithm>

namespace topout {

int SceneryQualityTier() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (rt && rt->settings().HasKey("Quality")) return std::clamp(rt->settings().GetInt("Quality", 1), 0, 2);
    switch (CapsInfo::Ranking()) {
    case CapsRanking::VeryLow:
        return 0;
    case CapsRanking::VeryHigh:
        return 2;
    default:
        return 1;
    }
}

} // namespace topout
