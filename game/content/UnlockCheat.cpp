/*
 * Unlocks the catalogue's routes after a run of presses, with OnPress counting and Update dropping
 * the count after a long pause.
 */
#include "game/content/UnlockCheat.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/content/ProgressManager.h"

namespace topout {

void UnlockCheat::OnPress() {
    engine::Log::Info("Press");
    // Ten presses are counted and the eleventh unlocks. Each counted press restarts the timer at
    // refresh.
    if (counter < 10) {
        timer = refresh;
        ++counter;
    } else {
        Unlock();
        counter = 0;
    }
}

void UnlockCheat::Unlock() {
    engine::Log::Info("Unlock");
    ProgressManager::UnlockAll();
    if (resetButton) resetButton->SetActive(true);
}

void UnlockCheat::Update() {
    // Too long a pause between presses and the count starts again.
    if (timer > 0)
        timer -= engine::Runtime::Current().time().deltaTime;
    else if (counter > 0)
        counter = 0;
}

} // namespace topout
