#include "game/menus/SettingsMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/ProgressManager.h"
#include "game/replay/ReplayStore.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuSwitches.h"

namespace topout {

namespace ms = menu_switches;

namespace {

void Fade(engine::CanvasGroup& cg, float alpha, bool usable) {
    engine::KillTweens(cg);
    engine::TweenAlpha(cg, alpha, SettingsMenu::kFadeTime, engine::Ease::OutCubic).Unscaled();
    cg.interactable = cg.blocksRaycasts = usable;
}

} // namespace

const char* SettingsMenu::TierName(int tier) {
    switch (tier) {
    case 1:
        return "Medium";
    case 2:
        return "High";
    default:
        return "Low";
    }
}

void SettingsMenu::OnEnable() {
    if (wired) return;
    wired = true;
    ms::Wire(Switches(), ms::Page::Settings);
    if (graphicsSlider) graphicsSlider->onValueChanged.push_back([this](float value) { OnGraphics(value); });
    if (resetProgressBtn) resetProgressBtn->onClick.push_back([this] { AskReset(); });
    if (settingsCloseBtn) settingsCloseBtn->onClick.push_back([this] { Close(); });
    if (resetConfirmBtn) resetConfirmBtn->onClick.push_back([this] { ResetProgress(); });
    if (resetCancelBtn) resetCancelBtn->onClick.push_back([this] { ShowConfirm(false); });
}

void SettingsMenu::Activate() {
    ms::ShowStored(Switches());
    const int tier = engine::Runtime::Current().settings().GetInt("Quality", 0);
    if (graphicsSlider) graphicsSlider->SetValue(static_cast<float>(tier));
    ShowTier(tier);
    ShowConfirm(false);
    if (updateStats) updateStats();
}

// The platform level changes at once; the scene's objects follow the tier when the next scene
// starts its quality toggler.
void SettingsMenu::OnGraphics(float value) {
    const int tier = static_cast<int>(value);
    engine::Runtime& rt = engine::Runtime::Current();
    rt.device().SetQualityLevel(tier);
    rt.settings().SetInt("Quality", tier);
    ShowTier(tier);
}

void SettingsMenu::ShowTier(int tier) {
    if (graphicsCaption) graphicsCaption->text = std::string("Graphics: ") + TierName(tier);
}

void SettingsMenu::Open(engine::CanvasGroup* opener) {
    if (opener) Fade(*opener, 0, false);
    openedFrom = opener ? opener->refAs<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    Activate();
    if (auto* cg = gameObject().GetComponent<engine::CanvasGroup>()) Fade(*cg, 1, true);
}

void SettingsMenu::Close() {
    ShowConfirm(false);
    if (auto* cg = gameObject().GetComponent<engine::CanvasGroup>()) Fade(*cg, 0, false);
    if (engine::CanvasGroup* opener = openedFrom.Get()) Fade(*opener, 1, true);
    openedFrom = {};
}

bool SettingsMenu::isOpen() const {
    const auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    return cg && cg->interactable;
}

void SettingsMenu::AskReset() { ShowConfirm(true); }

void SettingsMenu::ShowConfirm(bool shown) {
    if (controls) controls->interactable = controls->blocksRaycasts = !shown;
    if (!resetConfirm) return;
    if (auto* cg = resetConfirm->GetComponent<engine::CanvasGroup>()) {
        if (shown)
            Fade(*cg, 1, true);
        else {
            engine::KillTweens(*cg);
            cg->alpha = 0;
            cg->interactable = cg->blocksRaycasts = false;
        }
    }
}

// Every setting and every record goes; the player starts again from the title.
void SettingsMenu::ResetProgress() {
    ProgressManager::Reset();
    replay_store::RemoveAll();
    engine::Log::Info("progress reset");
    Close();
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
}

} // namespace topout
