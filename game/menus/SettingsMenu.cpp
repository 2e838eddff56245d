#include "game/menus/SettingsMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/ProgressManager.h"
#include "game/core/Assist.h"
#include "game/menus/AssistMenu.h"
#include "game/replay/ReplayStore.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/MenuSwitches.h"
#include "game/menus/result/StatsMenu.h"

namespace topout {

namespace ms = menu_switches;
using namespace menu_kit;

namespace {

// The look of the page, in reference pixels.
constexpr engine::Vector2 kPanel{960, 1760};
// The graphics slider's row: its caption over a track a finger's height.
constexpr float kSliderRow = 60 + engine::ui_style::kMinTouchTarget;
// A label too long for a half-width button at the body size.
constexpr float kLongLabel = 38;
// The assists' button, a finger's height, and the statistics list in what is left above the
// page's two buttons.
constexpr float kAssistRow = engine::ui_style::kMinTouchTarget;
constexpr float kStatsHeight = 316;

float Size(engine::TextRole role) { return engine::StyleOf(role).referenceSize; }

void BuildResetConfirm(engine::Runtime& rt, engine::GameObject& layer, SettingsMenu& settings) {
    engine::GameObject& confirm = DimLayer(rt, layer, "resetConfirm");
    engine::GameObject& panel = SolidPanel(rt, confirm, "resetConfirmPanel", {880, 520});
    MakeText(rt, panel, "resetQuestion", "Erase all progress?", Size(engine::TextRole::Heading), {0.5f, 0},
             {800, 90}, {0, 50});
    Caption(rt, panel, "resetWarning", "Every star, record and setting goes.\nThis cannot be undone.",
            Size(engine::TextRole::Body), {0.5f, 0}, {800, 130}, {0, 150});
    settings.resetConfirmBtn = &MakeButton(rt, panel, "resetConfirmBtn", "Erase", {0.5f, 0}, {360, 130}, {-195, 330});
    settings.resetCancelBtn = &MakeButton(rt, panel, "resetCancelBtn", "Keep", {0.5f, 0}, {360, 130}, {195, 330});
    settings.resetCancelBtn->cancelAction = true;
    settings.resetCancelBtn->defaultAction = true;
    settings.resetConfirm = &confirm;
}

void Fade(engine::CanvasGroup& cg, float alpha, bool usable) { FadePage(cg, alpha, usable); }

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
    if (settingsCloseBtn) settingsCloseBtn->onClick.push_back([this] { Left(); });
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

SettingsMenu& SettingsMenu::Build(engine::Runtime& rt, engine::GameObject& overlay) {
    using climb_look::kHalfButton;
    using climb_look::kRowWidth;
    const float row = SwitchRow(rt);
    engine::GameObject& layer = DimLayer(rt, overlay, "SettingsMenu");
    // Six switch rows; the rest of the page keeps its size.
    const float tall = kPanel.y + 6 * (row - climb_look::kRow);
    engine::GameObject& panel = SolidPanel(rt, layer, "SettingsPanel", {kPanel.x, tall});
    auto& settings = layer.AddComponent<SettingsMenu>();
    settings.controls = panel.GetComponent<engine::CanvasGroup>();
    MakeText(rt, panel, "SettingsTitle", "Settings", Size(engine::TextRole::Heading), {0.5f, 0}, {800, 90}, {0, 40});

    float top = 150;
    settings.musicToggle = &Switch(rt, panel, "musicToggle", "Music", top);
    settings.soundToggle = &Switch(rt, panel, "soundToggle", "Sound", top += row);
    settings.vibrateToggle = &Switch(rt, panel, "vibrateToggle", "Vibration", top += row);
    settings.holdsToggle = &Switch(rt, panel, "holdsToggle", "Show reachable holds", top += row);
    settings.virtualButtonsToggle = &Switch(rt, panel, "virtualButtonsToggle", "On-screen buttons", top += row, false);
    settings.contrastToggle = &ContrastSwitch(rt, panel, top += row);

    top += row + 20;
    engine::Slider& slider = MakeSlider(rt, panel, "graphicsSlider", "Graphics", {0.5f, 0}, {kRowWidth, kSliderRow}, {0, top});
    slider.minValue = 0;
    slider.maxValue = 2;
    slider.wholeNumbers = true;
    settings.graphicsSlider = &slider;
    if (engine::GameObject* row = ChildNamed(panel, "graphicsSliderRow"))
        if (engine::GameObject* caption = ChildNamed(*row, "graphicsSliderCaption"))
            settings.graphicsCaption = caption->GetComponent<engine::Text>();

    // The three tiers under the track's ends and middle.
    for (int tier = 0; tier < 3; ++tier) {
        engine::Text& tick = Caption(rt, panel, std::string("graphicsTier") + TierName(tier), TierName(tier),
                                     Size(engine::TextRole::Small), {0.5f, 0}, {260, 44},
                                     {static_cast<float>(tier - 1) * (kRowWidth - 260) / 2, top + kSliderRow});
        tick.alignment = tier == 0   ? engine::TextAnchor::MiddleLeft
                         : tier == 2 ? engine::TextAnchor::MiddleRight
                                     : engine::TextAnchor::MiddleCenter;
    }

    // The assists: a page of their own over this one.
    top += kSliderRow + 64;
    settings.assistBtn = &MakeButton(rt, panel, "assistBtn", "Assist", {0.5f, 0}, {kRowWidth, kAssistRow}, {0, top});
    AssistMenu::Build(rt, overlay).OpenedBy(*settings.assistBtn, layer.GetComponent<engine::CanvasGroup>());

    top += kAssistRow + 16;
    Caption(rt, panel, "statsCaption", "Your routes", Size(engine::TextRole::Small), {0.5f, 0}, {kRowWidth, 50},
            {0, top});
    engine::GameObject& stats = Child(rt, &panel, "StatsList");
    stats.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {kRowWidth, kStatsHeight}, {0, top + 60});
    // Filled each time the page opens: the save is read long after the page is built.
    StatsMenu& list = StatsMenu::Build(rt, stats);
    settings.updateStats = [&list] { list.UpdateStats(); };

    settings.resetProgressBtn =
        &MakeButton(rt, panel, "resetProgressBtn", "Reset progress", {0.5f, 1}, kHalfButton, {-205, -50});
    if (auto* label = settings.resetProgressBtn->gameObject().GetComponent<engine::ButtonGraphic>())
        label->fontSize = kLongLabel;
    settings.settingsCloseBtn = &MakeButton(rt, panel, "settingsCloseBtn", "Done", {0.5f, 1}, kHalfButton, {205, -50});
    settings.settingsCloseBtn->cancelAction = true;
    BuildResetConfirm(rt, layer, settings);

    // On a short screen the switches stand left of the graphics, the routes and the buttons.
    const float switchesEnd = 150 + 6 * row;
    FoldOnShortScreen(panel, {1800, tall - switchesEnd + 40},
                      {{0, switchesEnd, 0, 0}, {switchesEnd, tall, 1, switchesEnd - 40}});
    return settings;
}

void SettingsMenu::OpenedBy(engine::Button& button, engine::CanvasGroup* opener) {
    engine::Ref<SettingsMenu> self = refAs<SettingsMenu>();
    engine::Ref<engine::CanvasGroup> from =
        opener ? opener->refAs<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    button.onClick.push_back([self, from] {
        if (SettingsMenu* page = self.Get()) page->Open(from.Get());
    });
}

void SettingsMenu::Open(engine::CanvasGroup* opener) {
    if (opener) Fade(*opener, 0, false);
    openedFrom = opener ? opener->refAs<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    Shown();
}

void SettingsMenu::Shown() {
    Activate();
    if (auto* cg = gameObject().GetComponent<engine::CanvasGroup>()) Fade(*cg, 1, true);
}

// The opener is shown again as a page is, so it shows what changed here (a switch set on this
// page is set on the pause page too).
void SettingsMenu::Left() {
    ShowConfirm(false);
    if (auto* cg = gameObject().GetComponent<engine::CanvasGroup>()) Fade(*cg, 0, false);
    if (engine::CanvasGroup* opener = openedFrom.Get()) {
        if (auto* page = opener->gameObject().GetComponent<engine::UiPage>())
            page->Shown();
        else
            Fade(*opener, 1, true);
    }
    openedFrom = {};
}

bool SettingsMenu::isOpen() const {
    const auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    // Reads the flag that Fade sets at once, so the answer changes when a fade starts, not when it
    // ends.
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
            // Hiding is immediate. A fade-in still running has to be stopped first, or it would
            // raise the alpha again after it is set to 0.
            engine::KillTweens(*cg);
            cg->alpha = 0;
            cg->interactable = cg->blocksRaycasts = false;
        }
    }
}

// Every setting and every record goes; the player starts again from the title. The page it was
// opened from does not come back: the title shows itself again, and a climb paused under this
// page leaves with the transition.
void SettingsMenu::ResetProgress() {
    ProgressManager::Reset();
    replay_store::RemoveAll();
    // The settings went too: the text is drawn at its own size again.
    assist::ApplyTextScale();
    engine::Log::Info("progress reset");
    openedFrom = {};
    Left();
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
}

} // namespace topout
