/*
 * Turns the device rating into a platform quality level: PreferredLevel picks a level name from
 * the table, LevelIndex finds its position, and Evaluate sets it. When no row fits or the walk
 * runs off the end, Evaluate logs the reason and leaves the current level alone.
 */
#include "game/visuals/quality/CapsQualitySetting.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace topout {

bool CapsQualitySetting::PreferredLevel(const std::vector<CapsQualityMapping>& mappings, CapsRanking device,
                                        std::string& level) {
    std::vector<CapsQualityMapping> sorted = mappings;
    // Highest rating first, so the first row not above the device is the closest one. The sort is
    // stable, so among rows with equal ratings the earlier one wins.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CapsQualityMapping& a, const CapsQualityMapping& b) {
                         return a.forDeviceRanking > b.forDeviceRanking;
                     });
    for (const CapsQualityMapping& m : sorted)
        if (m.forDeviceRanking <= device) {
            level = m.useQualityLevel;
            return true;
        }
    return false;
}

size_t CapsQualitySetting::LevelIndex(const std::vector<std::string>& names,
                                      const std::vector<std::string>& reference,
                                      const std::string& preferred) {
    size_t k = 0;
    size_t i = 0;
    // `k` advances only where both lists agree. Names {A, B, C}, reference {A, X, B, C} and
    // preferred C skip X and stop at 2. If the reference ends first, `k` stays on the first
    // unmatched name, which need not be the preferred one.
    while (k < names.size() && i < reference.size() && names[k] != preferred) {
        if (names[k] == reference[i]) ++k;
        ++i;
    }
    return k;
}

void CapsQualitySetting::Evaluate() {
    const CapsRanking device = CapsInfo::Ranking();
    std::string preferred;
    if (!PreferredLevel(mappings, device, preferred)) {
        engine::Log::Info(std::string("CapsQualitySetting: no quality level mapped for ranking ") +
                          CapsRankingName(device));
        return;
    }
    engine::DeviceCaps& caps = engine::Runtime::Current().device();
    const std::vector<std::string>& names = caps.qualityLevelNames;
    // With `names` as its own reference both positions advance together, so the result is simply
    // where `preferred` first occurs.
    const size_t k = LevelIndex(names, referenceLevels.empty() ? names : referenceLevels, preferred);
    if (k >= names.size()) {
        engine::Log::Info("CapsQualitySetting: preferred level " + preferred + " is not a quality level");
        return;
    }
    engine::Log::Info("CapsQualitySetting: preferred level " + preferred + " for ranking " +
                      CapsRankingName(device) + ", setting " + names[k]);
    caps.SetQualityLevel(static_cast<int>(k), true);
}

} // namespace topout
