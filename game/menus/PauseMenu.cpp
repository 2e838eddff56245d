#include "game/menus/PauseMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuSwitches.h"
#include "game/ui/StarGraphic.h"

namespace topout {

namespace ms = menu_switches;

namespace {

constexpr float kCloseFade = 0.3f;

} // namespace

void PauseMenu::Awake() { EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &PauseMenu::Setup); }

// The handlers are attached once: the page is enabled again with every climb.
void PauseMenu::OnEnable() {
    if (wired) return;
    wired = true;
    ms::Wire(Switches(), ms::Page::Pause);
}

void PauseMenu::Setup(const std::string& routeID) {
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (nameTxt) nameTxt->text = route ? route->displayName : routeID;
    if (statusTxt) statusTxt->text = ProgressManager::RouteStatusText(routeID);
    const int best = ProgressManager::GetMoves(routeID);
    if (bestTxt) bestTxt->text = best < ProgressManager::kNoMoves ? std::to_string(best) + " moves" : "-";
    const int stars = ProgressManager::GetStars(routeID);
    for (size_t i = 0; i < starObjects.size(); ++i) {
        if (i < starThreshTextMeshes.size() && starThreshTextMeshes[i])
            starThreshTextMeshes[i]->text =
                route && i < route->moveGoals.size() ? std::to_string(route->moveGoals[i]) : "-";
        if (starObjects[i]) starObjects[i]->filled = static_cast<int>(i) < stars;
    }
}

void PauseMenu::Activate() {
    ms::ShowStored(Switches());
    // Shown only: the practice switch's own handler changes the mode.
    if (practiceToggle && holdTimerData) practiceToggle->SetIsOn(holdTimerData->practiceMode, false);
}

void PauseMenu::ShowHowTo() { EventManager::TriggerEvent(EventManager::SHOW_HOWTO); }

void PauseMenu::Open() {
    Activate();
    auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cg) return;
    engine::KillTweens(*cg);
    engine::TweenAlpha(*cg, 1, kCloseFade).SetEase(engine::Ease::OutCubic).Unscaled();
    cg->interactable = cg->blocksRaycasts = true;
}

void PauseMenu::Close() {
    auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cg) return;
    engine::KillTweens(*cg);
    engine::TweenAlpha(*cg, 0, kCloseFade).SetEase(engine::Ease::OutCubic).Unscaled();
    cg->interactable = cg->blocksRaycasts = false;
}

bool PauseMenu::isOpen() const {
    const auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    return cg && cg->interactable;
}

} // namespace topout
