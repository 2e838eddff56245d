#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace topout {

// A hidden control: eleven presses, each within `refresh` seconds of the one before, open every
// area (ProgressManager::UnlockAll) and switch `resetButton` on.
class UnlockCheat : public engine::Component {
public:
    float refresh = 1;
    float timer = 0;
    int counter = 0;
    engine::GameObject* resetButton = nullptr;

    // Bound to the control's onClick.
    void OnPress();
    void Unlock();

protected:
    void Update() override;
};

} // namespace topout
