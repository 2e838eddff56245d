#include "game/menus/GameMenuManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/focus/Controls.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/content/SceneLoader.h"
#include "game/core/Channels.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/menus/MenuKit.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/WideLayout.h"

namespace topout {

using namespace menu_kit;

namespace {

// The bar's look, in reference pixels.
constexpr engine::Vector2 kVistaButton{220, engine::ui_style::kMinTouchTarget};
constexpr engine::Vector2 kHintButton{180, engine::ui_style::kMinTouchTarget};
constexpr float kBarGap = 24;

// Gives an empty string when no route is loaded; Back and Restart pass that on as it is.
std::string CurrentRouteID(const ClimbingData* data) {
    return data && data->routeRuntime ? data->routeRuntime->routeID : "";
}

// Any of the buttons may be unset; its handler is then simply not attached.
void OnClick(engine::Button* button, std::function<void()> fn) {
    if (button) button->onClick.push_back(std::move(fn));
}

// Pause and the vista view, top-right, clear of the move counter.
void BuildControlBar(engine::Runtime& rt, engine::GameObject& page, GameMenuManager& menu) {
    using climb_look::kIconButton;
    using climb_look::kMargin;
    engine::GameObject& bar = Child(rt, &page, "ClimbBar");
    bar.AddComponent<engine::RectTransform>().Stretch();
    bar.AddComponent<engine::CanvasGroup>();
    menu.controlBar = &bar;
    menu.pauseBtn = &MakeButton(rt, bar, "pauseBtn", "II", {1, 0}, {kIconButton, kIconButton}, {-kMargin, kMargin});
    menu.pauseBtn->cancelAction = true;
    engine::Button& vista = MakeButton(rt, bar, "vistaToggle", "VIEW", {1, 0}, kVistaButton,
                                       {-(kMargin * 1.5f + kIconButton), kMargin});
    Hidden(vista.gameObject());
    menu.vistaToggle = &vista.gameObject();
    // While the view is free, what to do with it: on a dark pill at the foot of the screen,
    // where the wall's bottom band lies.
    engine::Image& back = MakeImage(rt, bar, "vistaHint", engine::Image::Shape::RoundedRectangle,
                                    result_look::kPopupBack, {0.5f, 1}, {720, 110}, {0, -kMargin});
    Aligned(MakeText(rt, back.gameObject(), "vistaHintText", "Drag to look around", result_look::kBody,
                     {0.5f, 0.5f}, {700, 100}),
            engine::TextAnchor::MiddleCenter);
    menu.vistaHint = &back.gameObject();
    menu.vistaHint->SetActive(false);
    // The way on, under the pause button; the climbing scene answers the channel.
    engine::Button& hint = MakeButton(rt, bar, "hintBtn", "Hint", {1, 0}, kHintButton,
                                      {-kMargin, kMargin + kIconButton + kBarGap});
    // A wide window or a short screen keeps the bar to one row, so the band above the wall
    // stays thin.
    const engine::Vector2 inARow{-(kMargin * 2 + kIconButton + kVistaButton.x), kMargin};
    OnShortScreen(hint.gameObject(), {1, 0}, kHintButton, inARow);
    if (auto* layout = hint.gameObject().GetComponent<WideLayout>()) {
        layout->hasWide = true;
        layout->wideAnchor = {1, 0};
        layout->wideSize = kHintButton;
        layout->wideOffset = inARow;
    }
    GameEvent* request = &Channel(rt, channels::HintRequest);
    hint.onClick.push_back([request] { request->Raise(); });
}

} // namespace

GameMenuManager& GameMenuManager::Build(engine::Runtime& rt, engine::GameObject& root) {
    engine::GameObject& page = MakePage(rt, root, kMenuName);
    auto& menu = page.AddComponent<GameMenuManager>();
    menu.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    menu.holdTimerData = &rt.Asset<HoldTimerData>("HoldTimerData");
    BuildControlBar(rt, page, menu);
    PauseMenu::Build(rt, page, menu);
    return menu;
}

void GameMenuManager::Start() {
    OnClick(backBtn, [this] {
        Back();
        EventManager::TriggerEvent(EventManager::ROUTE_ABORTED);
    });
    OnClick(restartBtn, [this] { Restart(); });
    OnClick(pauseBtn, [this] { Pause(); });
    OnClick(unpauseBtn, [this] { Unpause(); });
    if (vistaToggle)
        if (auto* button = vistaToggle->GetComponent<engine::Button>())
            OnClick(button, [this] { ToggleVista(); });

    EventManager::Subscribe(EventManager::ENABLE_VISTA, this, &GameMenuManager::OnEnableVista);
    EventManager::Subscribe(EventManager::DISABLE_VISTA, this, &GameMenuManager::OnDisableVista);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &GameMenuManager::OnVistaView);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &GameMenuManager::OnGameStart);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &GameMenuManager::OnOtherPage);
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &GameMenuManager::OnGameEnd);
    EventManager::Subscribe(EventManager::START_CLIMB, this, &GameMenuManager::OnClimb);
}

GameMenuManager::GameMenuManager() { arrowsToClimber = true; }

// Usable at once but invisible: the page shows only when the climb starts.
void GameMenuManager::Shown() {
    engine::CanvasGroup* cg = canvasGroup();
    if (!cg) return;
    engine::KillTweens(*cg);
    cg->alpha = 0;
    cg->interactable = true;
    cg->blocksRaycasts = true;
}

// ClosePause ends by making the bar usable, so the bar has to be switched off after it, not
// before.
void GameMenuManager::OnGameStart(const std::string& menu) {
    if (menu != GetName()) return;
    if (engine::CanvasGroup* cg = canvasGroup()) cg->interactable = cg->blocksRaycasts = true;
    // A climb left from the pause page (a reset in its settings) left the page paused.
    ClosePause();
    // Nothing to press on a page the player cannot see yet: the bar comes with the climb.
    SetBarUsable(false);
    if (ContentManager* content = ContentManager::instance())
        SceneLoader::LoadArea(content->currentArea, kAreaLoadDelay);
    if (restartBtn) {
        ProgressManager* progress = ProgressManager::instance();
        // Restart is hidden only when the next route is kNoRestartRoute and levelSends has no
        // entry for it. With an entry, or with any other route next, the button shows; a missing
        // ProgressManager counts as no entry.
        const bool firstTry = climbingData && climbingData->nextRouteName == kNoRestartRoute &&
                              !(progress && progress->levelSends.Contains(kNoRestartRoute));
        restartBtn->gameObject().SetActive(!firstTry);
    }
}

void GameMenuManager::OnClimb(const std::string&) {
    // After START_CLIMB the page waits 0.5 s and then fades for 1 s, so it is fully visible at
    // about 1.5 s, while the bar can be pressed from 0.5 s.
    if (engine::CanvasGroup* cg = canvasGroup())
        StartSequence(FadeWithDelay(cg->refAs<engine::CanvasGroup>(), 0.5f, 1, 1));
}

void GameMenuManager::OnGameEnd(const std::string&) {
    if (engine::CanvasGroup* cg = canvasGroup())
        StartSequence(FadeWithDelay(cg->refAs<engine::CanvasGroup>(), 0.1f, 1, 0));
}

// The flags come back on even after a fade out: the page keeps its controls for the next climb.
engine::Co GameMenuManager::FadeWithDelay(engine::Ref<engine::CanvasGroup> cg, float delay, float fadeTime,
                                          float alphaTarget) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (!cg) co_return;
    engine::TweenAlpha(*cg, alphaTarget, fadeTime).SetEase(engine::Ease::OutCubic).Unscaled();
    cg->interactable = true;
    cg->blocksRaycasts = true;
    // The bar's controls show and hide with the page, so a tap never pauses an unseen climb.
    SetBarUsable(alphaTarget > 0);
}

void GameMenuManager::OnOtherPage(const std::string& menu) {
    if (menu == GetName() || !isPaused) return;
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, false);
    Left();
    ClosePause();
    EventManager::TriggerEvent(EventManager::ROUTE_ABORTED);
}

void GameMenuManager::Back() {
    // Leaving by its own button: the transition below is this page's, not one from under it.
    isPaused = false;
    if (const auto* outside = ContentManager::GetOutsideClimb(CurrentRouteID(climbingData))) {
        const std::string back = outside->backPage; // a handler may set another climb
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, back);
    } else if (ProgressManager::TutorialDone()) {
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_MENU");
        EventManager::TriggerEvent(EventManager::AREA_SELECTED,
              ContentManager::GetAreaNameForRoute(CurrentRouteID(climbingData)).value_or(""));
    } else {
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
    }
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, false);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Pause);
    Left();
    // The pause page leaves with the climb; the next climb starts unpaused.
    ClosePause();
}

void GameMenuManager::Restart() {
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, false);
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, CurrentRouteID(climbingData));
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    ClosePause();
}

void GameMenuManager::Pause() {
    if (isPaused) return;
    isPaused = true;
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Pause);
    if (holdTimerData) holdTimerData->PauseTimer();
    SetBarUsable(false);
    if (pauseMenu) pauseMenu->Shown();
}

void GameMenuManager::PauseIfClimbing() {
    if (pauseBtn && engine::IsUsable(*pauseBtn)) Pause();
}

void GameMenuManager::Unpause() {
    if (!isPaused) return;
    isPaused = false;
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Resume);
    if (holdTimerData) holdTimerData->ResumeTimer();
    ClosePause();
}

void GameMenuManager::ClosePause() {
    isPaused = false;
    if (pauseMenu) pauseMenu->Left();
    SetBarUsable(true);
}

void GameMenuManager::ToggleVista() {
    isVistaActive = !isVistaActive;
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, isVistaActive);
}

void GameMenuManager::OnEnableVista(const std::string&) {
    if (engine::CanvasGroup* cg = VistaGroup()) ShowCanvasGroup(*cg);
}

void GameMenuManager::OnDisableVista(const std::string&) {
    if (engine::CanvasGroup* cg = VistaGroup()) HideCanvasGroup(*cg);
}

void GameMenuManager::OnVistaView(const std::string& value) {
    isVistaActive = value == "True";
    if (!vistaToggle) return;
    if (auto* look = vistaToggle->GetComponentInChildren<engine::ButtonGraphic>())
        look->label = isVistaActive ? "CLIMB" : "VIEW";
    if (vistaHint) vistaHint->SetActive(isVistaActive);
}

// Touches only the input flags, never alpha, so the bar's own visibility does not change here.
void GameMenuManager::SetBarUsable(bool usable) {
    if (!controlBar) return;
    if (auto* group = controlBar->GetComponent<engine::CanvasGroup>())
        group->interactable = group->blocksRaycasts = usable;
}

engine::CanvasGroup* GameMenuManager::VistaGroup() const {
    return vistaToggle ? vistaToggle->GetComponent<engine::CanvasGroup>() : nullptr;
}

} // namespace topout
