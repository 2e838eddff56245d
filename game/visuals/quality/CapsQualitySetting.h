#pragma once

#include "engine/scene/Component.h"
#include "game/visuals/quality/CapsInfo.h"

#include <string>
#include <vector>

namespace topout {

// One row of the quality table: the platform quality level to use from this device rating up.
struct CapsQualityMapping {
    std::string useQualityLevel;
    CapsRanking forDeviceRanking = CapsRanking::VeryLow;
};

// The graphics level each device rating gets: the weakest devices low, the strongest high, the
// rest medium. The first run's stored tier comes from the same table, so what the log says is
// set is what the player gets.
inline const std::vector<CapsQualityMapping> kDeviceQualityTable = {
    {"Low", CapsRanking::VeryLow}, {"Medium", CapsRanking::Low}, {"High", CapsRanking::VeryHigh}};

// Sets the platform's graphics quality level for the device rating when it is created.
class CapsQualitySetting : public engine::Component {
public:
    std::vector<CapsQualityMapping> mappings = kDeviceQualityTable;
    // The level names as they were when the table was written; the walk in Evaluate follows
    // levels that were added or removed since. Left empty, the current names are taken as the
    // reference (the table was written against this very build).
    std::vector<std::string> referenceLevels;

    void Evaluate();

    // The preferred level for a rating: the mapping with the highest rating not above it.
    // False when no mapping is low enough.
    static bool PreferredLevel(const std::vector<CapsQualityMapping>& mappings, CapsRanking device,
                               std::string& level);
    // The index of `preferred` among `names`, following the reference list; names.size() when
    // the walk runs off the end.
    static size_t LevelIndex(const std::vector<std::string>& names, const std::vector<std::string>& reference,
                             const std::string& preferred);

protected:
    void Awake() override { Evaluate(); }
};

} // namespace topout
