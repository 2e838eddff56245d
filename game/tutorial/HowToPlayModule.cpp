#include "game/tutorial/HowToPlayModule.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventManager.h"

namespace topout {

namespace {

constexpr float kFade = 0.25f;
constexpr float kHideAfter = 0.3f;

engine::SettingsStore& Store() { return engine::Runtime::Current().settings(); }

} // namespace

void HowToPlayModule::Start() {
    if (offerChoice && Store().GetInt("FirstPlay", 0) == 0) engine::DelayedCall(*this, 3, [this] { ShowControlChoice(); });
    EventManager::Subscribe(EventManager::SHOW_HOWTO, this, &HowToPlayModule::ShowHowToPlay);
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &HowToPlayModule::OnPauseGame);
}

void HowToPlayModule::FadeTo(float alpha) {
    engine::GameObject* root = canvas.Get();
    auto* group = root ? root->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    engine::TweenAlpha(*group, alpha, kFade).Unscaled();
    group->interactable = group->blocksRaycasts = alpha > 0;
}

void HowToPlayModule::ShowControlChoice() {
    if (canvas) canvas->SetActive(true);
    if (controlChoice) controlChoice->SetActive(true);
    FadeTo(1);
}

void HowToPlayModule::ControlChoiceMade(const std::string& val) {
    Store().SetString("VirtualButtons", val);
    EventManager::TriggerEvent(EventManager::VIRTUAL_BUTTONS_TOGGLE, val == "True");
    FadeTo(0);
    engine::DelayedCall(*this, kHideAfter, [this] { SetInactive(controlChoice.Get()); }).Unscaled();
    Store().SetInt("FirstPlay", 1);
}

void HowToPlayModule::SetInactive(engine::GameObject* param) {
    if (param) param->SetActive(false);
    if (canvas) canvas->SetActive(false);
}

void HowToPlayModule::OnPauseGame(const std::string& pause) { paused = pause == "PAUSE_GAME"; }

void HowToPlayModule::ShowHowToPlay(const std::string&) {
    shownOverPause = paused;
    const std::string mode = Store().GetString("VirtualButtons", "False");
    engine::GameObject* page = mode == "False" ? howToTouch.Get() : mode == "True" ? howToButtons.Get() : nullptr;
    if (page) {
        if (canvas) canvas->SetActive(true);
        page->SetActive(true);
    }
    FadeTo(1);
}

// A how-to page asked for from the pause page closes back onto it: the game stays paused until
// the pause page resumes it, so nothing moves behind that page.
void HowToPlayModule::Close(engine::GameObject* obj) {
    FadeTo(0);
    engine::Ref<engine::GameObject> page = obj ? obj->ref() : engine::Ref<engine::GameObject>();
    engine::DelayedCall(*this, kHideAfter, [this, page] { SetInactive(page.Get()); }).Unscaled();
    if (!shownOverPause) EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Resume);
    shownOverPause = false;
}

} // namespace topout
