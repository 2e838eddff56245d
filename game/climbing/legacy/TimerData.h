#pragma once

#include "engine/scene/DataAsset.h"

namespace topout {

// The climb time of the timed game mode.
class TimerData : public engine::DataAsset {
public:
    float currentTimer = 0;
    bool timerIsOn = false;
};

} // namespace topout
