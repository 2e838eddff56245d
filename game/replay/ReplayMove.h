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
    // The command that made the step: its direction and, for a jump, its size (1 for a step).
    // Files of the first layout do not carry it; the check works it out from the cells and the
    // animation.
    bool hasCommand = false;
    engine::Vector3 direction;
    int jumpSize = 1;
};

} // namespace topout
