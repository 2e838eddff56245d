/*
 * Switches the current quality level once the index is known to name one: with three levels, 0 to
 * 2.
 */
#include "engine/platform/DeviceCaps.h"

#include "engine/core/Log.h"

namespace engine {

void DeviceCaps::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    if (index < 0 || index >= static_cast<int>(qualityLevelNames.size())) {
        Log::Info("quality level " + std::to_string(index) + " does not exist");
        return;
    }
    currentQuality = index;
}

} // namespace engine
