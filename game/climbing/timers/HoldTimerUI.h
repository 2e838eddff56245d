#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace topout {

class HoldTimerData;
class PositionData;

// The countdown at the hands' hold: a radial fill that grows from empty to full as time runs out.
class HoldTimerUI : public engine::Component {
public:
    HoldTimerData* holdTimerData = nullptr;
    PositionData* positionData = nullptr;
    engine::Image* fillImage = nullptr;

    // Moves the widget just in front of the current hold; a new hand hold starts empty.
    void OnTimerTrigger(bool isHands);

protected:
    // After the countdown of this frame, so the fill shows this frame's time.
    void LateUpdate() override;
};

} // namespace topout
