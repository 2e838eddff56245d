/*
 * Swaps the interface's two roots in two steps joined by events. The started event switches the
 * target's root on and schedules the complete event, whose handler here switches the other root
 * off, so both are active in between. The fade is a separate coroutine that works on one canvas
 * group.
 */
#include "game/menus/UIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

void UIManager::OnEnable() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &UIManager::HandSectionSelection);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &UIManager::OnSectionLeave);
}

void UIManager::OnDisable() {
    EventManager::UnSubscribe(EventManager::MENU_TRANSITION_STARTED, this, &UIManager::HandSectionSelection);
    EventManager::UnSubscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &UIManager::OnSectionLeave);
}

void UIManager::HandSectionSelection(const std::string& section) { MenuTransitionTo(section); }

void UIManager::MenuTransitionTo(const std::string& menu) {
    // Any name but GAME picks the menu root, so TITLE_MENU and ROUTE_MENU both lead there.
    engine::Ref<engine::GameObject> root = menu == kGameMenu ? gameMenuObject : mainMenuObject;
    if (root) root->SetActive(true);
    // The lambda keeps its own copy of the name, as the reference may not outlive the wait.
    engine::DelayedCall(*this, kTransitionTime, [menu] {
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_COMPLETE, menu);
    }).Unscaled();
}

void UIManager::OnSectionLeave(const std::string& menu) {
    engine::Ref<engine::GameObject> other = menu == kGameMenu ? mainMenuObject : gameMenuObject;
    if (other) other->SetActive(false);
}

engine::Co FadeCanvasGroup(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed) {
    if (!canvas) co_return;
    const float start = canvas->alpha;
    float t = 0;
    while (true) {
        if (!canvas) co_return;
        canvas->alpha = start + (alpha - start) * std::min(t, 1.0f);
        t += engine::Runtime::Current().time().deltaTime * speed;
        co_await engine::NextFrame();
        // Tested after the wait: at 0.25 a frame the shares shown are 0, 0.25, 0.5 and 0.75, then
        // the exact target.
        if (t >= 1) {
            if (canvas) canvas->alpha = alpha;
            co_return;
        }
    }
}

} // namespace topout
