#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/DataAsset.h"
#include "game/climbing/grid/Point.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;

// The countdown of the hold under the hands, and the remembered timers of holds left recently:
// a hold that was just used refills slowly, so coming back to it gives less time.
class HoldTimerData : public engine::DataAsset {
public:
    // The remembered time of one hold. The point is held by identity.
    struct PointTimer {
        PointTimer(PointRef p, float t, float mt) : point(std::move(p)), timer(t), maxTime(mt) {}
        PointRef point;
        float timer = 0;
        float maxTime = 0;
    };

    // Refilled time per second of a hold that is not held.
    static constexpr float kRefillRate = 0.8f;
    // The remembered time of a fresh hold starts this far below the shown time.
    static constexpr float kFreshHoldMargin = 0.1f;
    // The time on the current hold when practice mode is switched.
    static constexpr float kPracticeExitTime = 3;

    float currentTimer = 0;
    float currentTotalTime = 0;
    engine::Vector3 currentPosition;
    bool timerIsOn = false;
    // Set by pausing; read-only for everyone but the timer controls.
    bool timerDisabled = false;
    // Set through PracticeMode; read-only for everyone else.
    bool practiceMode = false;
    float difficultyConstant = 10;
    // How many times longer every hold lasts: the player's slower timers, taken with each hold.
    float timeScale = 1;
    std::vector<std::unique_ptr<PointTimer>> pointTimers;
    // An entry of pointTimers, or nothing on an untimed hold.
    PointTimer* currentPointTimer = nullptr;
    engine::Ref<engine::GameObject> timerObjectRef;
    ClimbingData* climbingData = nullptr;

    void SetTimer(const PointRef& point);
    // Per frame, with the frame's scaled time.
    void RefillTick();
    void TimerTick();
    void GivePenalty(float timer);
    float ConvertDifficultyToTime(float difficulty) const { return difficultyConstant * difficulty * timeScale; }
    void PauseTimer();
    void ResumeTimer();
    void PracticeMode(bool toggle);
    void ClearActiveTimers();
};

} // namespace topout
