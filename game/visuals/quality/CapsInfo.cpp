/*
 * Turns the device's capabilities into a GPU and a CPU rating and takes the weaker as the overall
 * one. The result lives in a record held by the current run, and its rated flag decides whether a
 * read reuses it or rates the device first. The three ranking getters all go through that one
 * path.
 */
#include "game/visuals/quality/CapsInfo.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <string>

namespace topout {

namespace {
constexpr const char* kRatingAsset = "DeviceRating";
} // namespace

const char* CapsRankingName(CapsRanking ranking) {
    switch (ranking) {
    case CapsRanking::VeryLow:
        return "VeryLow";
    case CapsRanking::Low:
        return "Low";
    case CapsRanking::Medium:
        return "Medium";
    case CapsRanking::High:
        return "High";
    case CapsRanking::VeryHigh:
        return "VeryHigh";
    }
    return "Unknown";
}

// A ladder in which the first missing feature settles the result, whatever else is present: a
// device with ray tracing but no compute shaders still rates Low.
CapsRanking CapsInfo::RateGpu(const engine::DeviceCaps& caps) {
    if (!caps.instancing || !caps.shadows) return CapsRanking::VeryLow;
    if (!caps.motionVectors || !caps.computeShaders) return CapsRanking::Low;
    if (!caps.geometryShaders) return CapsRanking::Medium;
    return caps.rayTracing ? CapsRanking::VeryHigh : CapsRanking::High;
}

// The mixed flag costs one step, and only below 8 cores: 6 cores with 5 workers rate Medium, 6
// with 3 rate Low, while 8 cores rate High either way.
CapsRanking CapsInfo::RateCpu(const engine::DeviceCaps& caps) {
    const int cores = caps.processorCount;
    // Fewer job workers than cores minus the main thread: some cores are slow efficiency cores.
    const bool mixed = caps.workerThreads < cores - 1;
    if (cores < 4) return mixed ? CapsRanking::VeryLow : CapsRanking::Low;
    if (cores < 8) return mixed ? CapsRanking::Low : CapsRanking::Medium;
    if (cores < 32) return CapsRanking::High;
    return CapsRanking::VeryHigh;
}

namespace {
DeviceRating Rate(const engine::DeviceCaps& caps) {
    DeviceRating rating;
    rating.gpu = CapsInfo::RateGpu(caps);
    rating.cpu = CapsInfo::RateCpu(caps);
    // The enum's numeric order makes this the weaker of the two: High and Medium give Medium.
    rating.overall = std::min(rating.gpu, rating.cpu);
    rating.rated = true;
    engine::Log::Info(std::string("CapsInfo.Ranking: gpu ") + CapsRankingName(rating.gpu) + ", cpu " +
                      CapsRankingName(rating.cpu));
    return rating;
}
} // namespace

// Rates afresh even when a rating is already kept; without a current run it does nothing.
void CapsInfo::UpdateRanking() {
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        rt->Asset<DeviceRating>(kRatingAsset) = Rate(rt->device());
}

DeviceRating CapsInfo::Rating() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // Without a run there is nothing to keep it in: the fixed device, rated afresh.
    if (!rt) return Rate(engine::DeviceCaps{});
    // Held by reference, so the assignment below fills the run's own record; callers get a copy.
    DeviceRating& kept = rt->Asset<DeviceRating>(kRatingAsset);
    if (!kept.rated) kept = Rate(rt->device());
    return kept;
}

CapsRanking CapsInfo::Ranking() { return Rating().overall; }
CapsRanking CapsInfo::GpuRanking() { return Rating().gpu; }
CapsRanking CapsInfo::CpuRanking() { return Rating().cpu; }

void CapsInfo::Reset() {
    // Only the flag is cleared; the old values stay in the record until the next read overwrites
    // them.
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->Asset<DeviceRating>(kRatingAsset).rated = false;
}

} // namespace topout
