#pragma once

#include "engine/scene/DataAsset.h"

#include <cstdint>

namespace engine {
struct DeviceCaps;
}

namespace topout {

// How strong the device is, on five steps. The numeric values order the steps.
enum class CapsRanking : int32_t { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };

enum class CapsCondition : int32_t { AtLeast = 0, LessThan = 1, Exactly = 2 };

// "VeryLow", "Low", ...
const char* CapsRankingName(CapsRanking ranking);

// The ratings of the run's device, kept with the run's other records.
class DeviceRating : public engine::DataAsset {
public:
    bool rated = false;
    CapsRanking overall = CapsRanking::VeryLow;
    CapsRanking gpu = CapsRanking::VeryLow;
    CapsRanking cpu = CapsRanking::VeryLow;
};

// The rating of this device, computed on the first read from runtime.device() and kept for the
// rest of the run (a device does not change while it runs); a new run rates, and logs, again.
class CapsInfo {
public:
    static CapsRanking Ranking();
    static CapsRanking GpuRanking();
    static CapsRanking CpuRanking();
    // Rates runtime.device() again and keeps the result for the run; logs the GPU and CPU ratings.
    static void UpdateRanking();
    // Forgets the cached ratings so the next read rates the device again (tests).
    static void Reset();

    // The rules themselves, for any device.
    static CapsRanking RateGpu(const engine::DeviceCaps& caps);
    static CapsRanking RateCpu(const engine::DeviceCaps& caps);

private:
    // The run's rating, made now when there is none yet.
    static DeviceRating Rating();
};

} // namespace topout
