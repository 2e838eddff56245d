#include "game/climbing/timers/HoldTimerUI.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/climbing/timers/HoldTimerData.h"

#include <algorithm>

namespace topout {

void HoldTimerUI::OnTimerTrigger(bool isHands) {
    if (!holdTimerData) return;
    transform().SetPosition({holdTimerData->currentPosition.x, holdTimerData->currentPosition.y, -1});
    if (isHands && fillImage) fillImage->fillAmount = 0;
}

void HoldTimerUI::LateUpdate() {
    if (!holdTimerData || !fillImage) return;
    float fill = 0;
    if (holdTimerData->timerIsOn) {
        const float total = holdTimerData->currentTotalTime;
        // A hold without time is as good as run out; refills and penalties may overshoot.
        fill = total > 0 ? std::clamp(1 - holdTimerData->currentTimer / total, 0.0f, 1.0f) : 1.0f;
    }
    fillImage->fillAmount = fill;
}

} // namespace topout
