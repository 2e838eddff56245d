#pragma once

#include <cstdint>
#include <optional>

namespace engine {
struct DeviceCaps;
}

namespace topout {

// How strong the device is, on five steps. The numeric values order the steps.
enum class CapsRanking : int32_t { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };

enum class CapsCondition : int32_t { AtLeast = 0, LessThan = 1, Exactly = 2 };

// "VeryLow", "Low", ...
const char* CapsRankingName(CapsRanking ranking);

// The rating of this device, computed on the first read from runtime.device() and kept for the
// rest of the run: a device does not change while it runs.
class CapsInfo {
public:
    static CapsRanking Ranking();
    static CapsRanking GpuRanking();
    static CapsRanking CpuRanking();
    // Computes and caches all three from runtime.device(); logs the GPU and CPU ratings.
    static void UpdateRanking();
    // Forgets the cached ratings so the next read rates the device again (tests).
    static void Reset();

    // The rules themselves, for any device.
    static CapsRanking RateGpu(const engine::DeviceCaps& caps);
    static CapsRanking RateCpu(const engine::DeviceCaps& caps);

private:
    static std::optional<CapsRanking> _ranking;
    static std::optional<CapsRanking> _gpuRanking;
    static std::optional<CapsRanking> _cpuRanking;
    // The run the ratings were made in: a new run rates (and logs) again.
    static uint64_t ratedRun;
    static bool Rated();
};

} // namespace topout
