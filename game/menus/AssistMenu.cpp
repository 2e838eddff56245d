/*
 * Builds the assist page and ties its controls to the settings store. Build lays out the panel,
 * fills the control pointers and makes the key page; OnEnable then hooks the handlers onto those
 * pointers. A press or a flipped switch is written to the store first, and the labels and switches
 * are then set from what the assist functions report, so the store holds the choice and the
 * widgets mirror it.
 */
#include "game/menus/AssistMenu.h"

#include "engine/core/Log.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/core/Assist.h"
#include "game/menus/KeyBindingsMenu.h"
#include "game/menus/MenuKit.h"
#include "game/menus/MenuSwitches.h"

#include <string>

namespace topout {

using namespace menu_kit;

namespace {

constexpr engine::Vector2 kPanel{960, 1180};
constexpr engine::Vector2 kWideButton{climb_look::kRowWidth, engine::ui_style::kMinTouchTarget};

engine::SettingsStore& Store() { return engine::Runtime::Current().settings(); }

void StoreSwitch(const char* key, bool on) {
    Store().SetString(key, menu_switches::Text(on));
    engine::Log::Info(std::string("assist: ") + key + " " + menu_switches::Text(on));
}

} // namespace

std::string AssistMenu::TimersText() { return std::string("Hold timers: ") + assist::TimersLabel(); }

// The handlers are appended, so wiring twice would make one press step the timers twice, from x1
// straight to x2. The flag is set even when a pointer is null: the controls must be assigned
// before the first enable, or they stay unhooked.
void AssistMenu::OnEnable() {
    if (wired) return;
    wired = true;
    if (assistTimersBtn) assistTimersBtn->onClick.push_back([this] { StepTimers(); });
    if (reducedMotionToggle)
        reducedMotionToggle->onValueChanged.push_back([](bool on) { StoreSwitch(assist::kReducedMotionKey, on); });
    if (largeTextToggle)
        largeTextToggle->onValueChanged.push_back([](bool on) {
            // Stored before the scale is applied, because ApplyTextScale is not told the new
            // value.
            StoreSwitch(assist::kLargeTextKey, on);
            assist::ApplyTextScale();
        });
    if (assistCloseBtn) assistCloseBtn->onClick.push_back([this] { Left(); });
}

void AssistMenu::Refresh() {
    if (assistTimersBtn)
        if (auto* look = assistTimersBtn->gameObject().GetComponent<engine::ButtonGraphic>()) look->label = TimersText();
    if (reducedMotionToggle) reducedMotionToggle->SetIsOn(assist::ReducedMotion(), false);
    if (largeTextToggle) largeTextToggle->SetIsOn(assist::LargeText(), false);
}

// The next step must be in the store before the log line and Refresh, since both take their text
// from TimersLabel.
void AssistMenu::StepTimers() {
    Store().SetString(assist::kTimersKey, assist::NextTimers());
    engine::Log::Info(std::string("assist: hold timers ") + assist::TimersLabel());
    Refresh();
}

AssistMenu& AssistMenu::Build(engine::Runtime& rt, engine::GameObject& overlay) {
    using climb_look::kHalfButton;
    engine::GameObject& layer = DimLayer(rt, overlay, "AssistMenu");
    engine::GameObject& panel = SolidPanel(rt, layer, "AssistPanel", kPanel);
    auto& page = layer.AddComponent<AssistMenu>();
    MakeText(rt, panel, "AssistTitle", "Assist", engine::StyleOf(engine::TextRole::Heading).referenceSize,
             {0.5f, 0}, {800, 90}, {0, 40});

    float top = 150;
    page.assistTimersBtn = &MakeButton(rt, panel, "assistTimersBtn", TimersText(), {0.5f, 0}, kWideButton, {0, top});
    Caption(rt, panel, "assistTimersCaption", "Every timed hold lasts longer,\nand a top is marked assisted",
            engine::StyleOf(engine::TextRole::Small).referenceSize, {0.5f, 0}, {climb_look::kRowWidth, 90},
            {0, top + kWideButton.y + 6});
    // Switch rows a finger's height: the whole row flips the switch.
    top += kWideButton.y + 110;
    // The caption starts 6 below the timers button and is 90 high, which leaves 14 before this
    // row. The short-screen fold splits the panel here; its shift of switchesFrom - 150 puts this
    // row at 150, level with the timers button.
    const float switchesFrom = top;
    page.reducedMotionToggle = &MakeToggle(rt, panel, "reducedMotionToggle", "Reduced motion", {0.5f, 0}, kWideButton, {0, top});
    // The offset itself advances top, so this row sits flush under the first and the keys button
    // below counts from here.
    page.largeTextToggle = &MakeToggle(rt, panel, "largeTextToggle", "Larger text", {0.5f, 0}, kWideButton, {0, top += kWideButton.y});
    // As stored, so that showing the page announces nothing the player did not change.
    page.reducedMotionToggle->isOn = assist::ReducedMotion();
    page.largeTextToggle->isOn = assist::LargeText();
    top += kWideButton.y + 30;
    page.bindKeysBtn = &MakeButton(rt, panel, "bindKeysBtn", "Keys", {0.5f, 0}, kWideButton, {0, top});

    page.assistCloseBtn = &MakeButton(rt, panel, "assistCloseBtn", "Done", {0.5f, 1}, kHalfButton, {0, -50});
    page.assistCloseBtn->cancelAction = true;

    // On a short screen (a phone on its side) the timers stand left of the switches and the keys.
    FoldOnShortScreen(panel, {1800, kPanel.y - switchesFrom + 150},
                      {{0, switchesFrom, 0, 0}, {switchesFrom, kPanel.y, 1, switchesFrom - 150}});

    // bindKeysBtn gets no handler in OnEnable; the key page receives it here, so the button must
    // exist by now.
    KeyBindingsMenu& keys = KeyBindingsMenu::Build(rt, overlay);
    keys.OpenedBy(*page.bindKeysBtn, layer.GetComponent<engine::CanvasGroup>());
    return page;
}

} // namespace topout
