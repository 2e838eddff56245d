#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace topout {

// One recorded step of a climb: when it began, where the hands were and went, which body part
// moved, the animation the climber played and the hold timer as it stood.
struct ReplayMove {
    // Seconds from the first recorded move (scaled by the replay speed); the first element holds
    // the clock time the recording started.
    float timeDelta = 0;
    engine::Vector3 startPosHands;
    engine::Vector3 endPosHands;
    int activeBodyPart = 0;
    std::string animation;
    float holdTimerCurrent = 0;
    float holdTimerMax = 0;
    bool showTimer = false;
};

} // namespace topout
