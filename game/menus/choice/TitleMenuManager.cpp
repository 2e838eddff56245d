#include "game/menus/choice/TitleMenuManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/choice/ChoiceFlow.h"

namespace topout {

void TitleMenuManager::Awake() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &TitleMenuManager::OnTransitionComplete);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &TitleMenuManager::OnTransitionStarted);
    ProgressManager::LoadProgress();
}

void TitleMenuManager::Start() {
    if (playButton) playButton->onClick.push_back([this] { OnPlay(); });
    if (playerSelectBtn) playerSelectBtn->onClick.push_back([this] { OnPlayerSelect(); });
    if (quitBtn) quitBtn->onClick.push_back([this] { OnQuit(); });
}

engine::CanvasGroup* TitleMenuManager::group() const { return gameObject().GetComponent<engine::CanvasGroup>(); }

void TitleMenuManager::OnTransitionComplete(const std::string& nextMenu) {
    if (nextMenu != menuName) return;
    engine::CanvasGroup* cg = group();
    if (!cg) return;
    engine::TweenAlpha(*cg, 1, kFadeTime).Unscaled();
    cg->blocksRaycasts = cg->interactable = true;
}

void TitleMenuManager::OnTransitionStarted(const std::string& nextMenu) {
    engine::CanvasGroup* cg = group();
    if (nextMenu != menuName && cg && cg->interactable) FadeOut();
}

void TitleMenuManager::FadeOut() {
    engine::CanvasGroup* cg = group();
    if (!cg) return;
    engine::TweenAlpha(*cg, 0, kFadeTime).Unscaled();
    cg->blocksRaycasts = cg->interactable = false;
}

std::string TitleMenuManager::NextTutorialRoute() {
    ProgressManager* progress = ProgressManager::instance();
    const bool firstDone = progress && progress->levelSends.Contains(ContentManager::kFirstRoute);
    const RouteMetadata* next = ContentManager::GetNextRoute(firstDone ? ContentManager::kFirstRoute : "");
    return next ? next->routeID : "";
}

void TitleMenuManager::OnPlay() {
    if (!choice_flow::Usable(gameObject())) return;
    if (!ProgressManager::TutorialDone()) {
        const std::string next = NextTutorialRoute();
        // With every tutorial route at three stars there is nothing left to teach: the locations.
        if (!next.empty()) {
            // The climb runs in the route's own area (the tutorial's, "Alpine").
            if (choice_flow::StartClimb(next)) FadeOut();
            return;
        }
    }
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
    FadeOut();
}

void TitleMenuManager::OnPlayerSelect() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
    FadeOut();
}

void TitleMenuManager::OnQuit() {
    if (!choice_flow::Usable(gameObject())) return;
    engine::Log::Info("the player quit from the title");
    gameObject().runtime().RequestQuit();
}

} // namespace topout
