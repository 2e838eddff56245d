#include "game/climbing/timers/HoldTimerData.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/content/ClimbingData.h"
#include "game/core/Assist.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

namespace {
float FrameTime() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->time().deltaTime : 0.0f;
}
} // namespace

void HoldTimerData::SetTimer(const PointRef& point) {
    if (!point) {
        engine::Log::Info("No hold");
        return;
    }
    if (timerDisabled) {
        engine::Log::Info("Timer currently disabled");
        return;
    }
    timeScale = assist::TimerFactor();
    // A timed hold that lasts longer than it would helps the climb: its top is an assisted one.
    if (timeScale > 1 && point->difficulty < 1 && climbingData) climbingData->assistedRun = true;
    const engine::Vector3 cell{point->position.x, point->position.y, 0};
    for (const auto& entry : pointTimers) {
        if (entry->point != point) continue;
        // A remembered hold counts on from its remembered time, even when that is used up.
        timerIsOn = true;
        currentPosition = cell;
        currentTotalTime = ConvertDifficultyToTime(point->difficulty);
        currentPointTimer = entry.get();
        currentTimer = entry->timer;
        return;
    }
    currentPosition = cell;
    if (point->difficulty < 1) {
        const float t = ConvertDifficultyToTime(point->difficulty);
        currentTimer = t;
        currentTotalTime = t;
        pointTimers.push_back(std::make_unique<PointTimer>(point, t - kFreshHoldMargin, t));
        currentPointTimer = pointTimers.back().get();
    } else {
        currentPointTimer = nullptr;
        currentTimer = 1;
    }
    timerIsOn = point->difficulty < 1;
}

void HoldTimerData::RefillTick() {
    const float step = FrameTime() * kRefillRate;
    // Entries that were full before this pass are forgotten; one that fills up now stays a frame.
    std::vector<const PointTimer*> full;
    for (const auto& entry : pointTimers) {
        if (entry.get() == currentPointTimer) continue;
        if (entry->timer < entry->maxTime)
            entry->timer += step;
        else
            full.push_back(entry.get());
    }
    if (full.empty()) return;
    pointTimers.erase(std::remove_if(pointTimers.begin(), pointTimers.end(),
                                     [&](const std::unique_ptr<PointTimer>& e) {
                                         return std::find(full.begin(), full.end(), e.get()) != full.end();
                                     }),
                      pointTimers.end());
}

void HoldTimerData::TimerTick() {
    if (currentPointTimer && currentPointTimer->timer > 0) currentPointTimer->timer -= FrameTime();
}

void HoldTimerData::GivePenalty(float timer) {
    if (!currentPointTimer) return;
    currentPointTimer->timer -= timer;
    currentTimer -= timer;
    EventManager::TriggerEvent(EventManager::TIMER_PENALTY);
}

void HoldTimerData::PauseTimer() {
    timerIsOn = false;
    timerDisabled = true;
}

void HoldTimerData::ResumeTimer() {
    if (practiceMode) return;
    if (currentTimer > 0 && currentPointTimer) timerIsOn = true;
    timerDisabled = false;
}

void HoldTimerData::PracticeMode(bool toggle) {
    practiceMode = toggle;
    // Leaving practice gives the hold under the hands a fresh few seconds; an untimed hold stays
    // untimed (counting down there would drop the climber off a hold that never times out).
    timerIsOn = !toggle && currentPointTimer != nullptr;
    currentTimer = kPracticeExitTime;
    // Switching practice off again does not clear the mark; the next climb start copies the mode.
    if (toggle && climbingData) climbingData->practiceRun = true;
}

void HoldTimerData::ClearActiveTimers() {
    currentPointTimer = nullptr;
    pointTimers.clear();
}

} // namespace topout
