/*
 * Shows, hides and fades menu pages and the widgets inside them. A completed transition reaches
 * the page through the event manager, and the page whose name matches shows itself. Fades and
 * waits run on unscaled time, so a stopped game clock does not hold them up.
 */
#include "game/menus/BaseMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Assist.h"
#include "game/core/EventManager.h"

namespace topout {

void BaseMenu::OnEnable() {
    EventManager::SubscribeOnce(EventManager::MENU_TRANSITION_COMPLETE, this, &BaseMenu::HandleTransitionComplete);
}

engine::CanvasGroup* BaseMenu::canvasGroup() const { return gameObject().GetComponent<engine::CanvasGroup>(); }

void BaseMenu::OnTransitionComplete(const std::string& nextMenu) {
    // Shown is virtual: GameMenuManager, for one, becomes usable here while staying invisible.
    if (nextMenu == GetName()) Shown();
}

void BaseMenu::Shown() {
    engine::CanvasGroup* cg = canvasGroup();
    if (!cg) return;
    engine::TweenAlpha(*cg, 1, assist::TransitionTime(kFadeTime)).Unscaled();
    cg->interactable = true;
    cg->blocksRaycasts = true;
}

void BaseMenu::Left() {
    engine::CanvasGroup* cg = canvasGroup();
    if (!cg) return;
    engine::TweenAlpha(*cg, 0, assist::TransitionTime(kFadeTime)).Unscaled();
    cg->interactable = false;
    cg->blocksRaycasts = false;
}

void BaseMenu::ShowCanvasGroup(engine::CanvasGroup& cg) {
    engine::TweenAlpha(cg, 1, kWidgetFadeTime).Unscaled();
    StartSequence(SetCanvasInteractivity(cg.refAs<engine::CanvasGroup>(), true));
}

void BaseMenu::HideCanvasGroup(engine::CanvasGroup& cg) {
    engine::TweenAlpha(cg, 0, kWidgetFadeTime).Unscaled();
    StartSequence(SetCanvasInteractivity(cg.refAs<engine::CanvasGroup>(), false));
}

// Takes a Ref because the widget may be gone after the wait. Overlapping calls each run to their
// end: a hide at 0 s and a show at 0.1 s turn the flags off at 0.3 s and on at 0.4 s.
engine::Co BaseMenu::SetCanvasInteractivity(engine::Ref<engine::CanvasGroup> cg, bool status) {
    co_await engine::WaitForSecondsRealtime(kWidgetFadeTime);
    if (!cg) co_return;
    cg->interactable = status;
    cg->blocksRaycasts = status;
}

void RaiseStartSequence(const std::string& routeID) {
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "GAME");
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    EventManager::TriggerEvent(EventManager::ENABLE_VISTA);
    EventManager::TriggerEvent(EventManager::ROUTE_SELECTED, routeID);
}

} // namespace topout
