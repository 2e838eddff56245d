/*
 * Listens from Awake on for the start of menu transitions and fades the object's canvas group to 1
 * for the page "GAME" and to 0 for any other name.
 */
#include "game/ui/InClimbOnly.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventManager.h"

namespace topout {

void InClimbOnly::Awake() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &InClimbOnly::OnMenuTransitionStarted);
}

void InClimbOnly::OnMenuTransitionStarted(const std::string& menuName) {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    const bool shown = menuName == "GAME";
    engine::TweenAlpha(*group, shown ? 1.0f : 0.0f, kFadeTime).Unscaled();
    // Input switches at once instead of following the fade, so controls still fading out take no
    // more presses.
    group->interactable = group->blocksRaycasts = shown;
}

} // namespace topout
