/*
 * Rates the device from its reported features and processor counts, and keeps the ratings in
 * statics tagged with the run that made them. Each getter asks Rated first and goes through
 * UpdateRanking when nothing is cached or the run has changed.
 */
#include "game/visuals/quality/CapsInfo.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <string>

namespace topout {

std::optional<CapsRanking> CapsInfo::_ranking;
std::optional<CapsRanking> CapsInfo::_gpuRanking;
std::optional<CapsRanking> CapsInfo::_cpuRanking;
uint64_t CapsInfo::ratedRun = 0;

namespace {
uint64_t CurrentRun() {
    const engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // Ratings made without a runtime are tagged 0 and are made again once a runtime with another
    // serial is current.
    return rt ? rt->serial() : 0;
}
} // namespace

// Testing `_ranking` alone is enough, since UpdateRanking fills all three ratings and Reset clears
// all three. The getters depend on this when they dereference their own optional.
bool CapsInfo::Rated() { return _ranking && ratedRun == CurrentRun(); }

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

CapsRanking CapsInfo::RateGpu(const engine::DeviceCaps& caps) {
    // The checks run in order and the first missing feature decides: a device with ray tracing but
    // no compute shaders is at best Low.
    if (!caps.instancing || !caps.shadows) return CapsRanking::VeryLow;
    if (!caps.motionVectors || !caps.computeShaders) return CapsRanking::Low;
    if (!caps.geometryShaders) return CapsRanking::Medium;
    return caps.rayTracing ? CapsRanking::VeryHigh : CapsRanking::High;
}

CapsRanking CapsInfo::RateCpu(const engine::DeviceCaps& caps) {
    const int cores = caps.processorCount;
    // Fewer job workers than cores minus the main thread: some cores are slow efficiency cores.
    const bool mixed = caps.workerThreads < cores - 1;
    // Six cores with five workers rate Medium, with four workers Low. From eight cores up, `mixed`
    // no longer matters.
    if (cores < 4) return mixed ? CapsRanking::VeryLow : CapsRanking::Low;
    if (cores < 8) return mixed ? CapsRanking::Low : CapsRanking::Medium;
    if (cores < 32) return CapsRanking::High;
    return CapsRanking::VeryHigh;
}

void CapsInfo::UpdateRanking() {
    const engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    const engine::DeviceCaps caps = rt ? rt->device() : engine::DeviceCaps{};
    _gpuRanking = RateGpu(caps);
    _cpuRanking = RateCpu(caps);
    // The weaker half decides: a High GPU with a Low CPU gives Low. This relies on the numeric
    // order of the enum.
    _ranking = std::min(*_gpuRanking, *_cpuRanking);
    ratedRun = CurrentRun();
    engine::Log::Info(std::string("CapsInfo.Ranking: gpu ") + CapsRankingName(*_gpuRanking) + ", cpu " +
                      CapsRankingName(*_cpuRanking));
}

CapsRanking CapsInfo::Ranking() {
    if (!Rated()) UpdateRanking();
    return *_ranking;
}

CapsRanking CapsInfo::GpuRanking() {
    if (!Rated()) UpdateRanking();
    return *_gpuRanking;
}

CapsRanking CapsInfo::CpuRanking() {
    if (!Rated()) UpdateRanking();
    return *_cpuRanking;
}

void CapsInfo::Reset() {
    _ranking.reset();
    _gpuRanking.reset();
    _cpuRanking.reset();
}

} // namespace topout
