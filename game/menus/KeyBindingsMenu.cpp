/*
 * Runs the page on which the player gives each action another key. Build lays out one row an
 * action, and a click on a row goes to Await, which blocks the rows and shows the prompt. Update
 * then polls the keyboard and hands the first key it accepts to Take, which binds and stores it,
 * ends the wait and redraws the labels. The page keeps no copy of the bindings: they are read from
 * the settings store each time, so a change must be stored before Refresh. The wait itself is held
 * in waitingFor, where Action::Count means that no key is awaited.
 */
#include "game/menus/KeyBindingsMenu.h"

#include "engine/core/Log.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuKit.h"

#include <string>

namespace topout {

using namespace menu_kit;

namespace {

constexpr engine::Vector2 kPanel{960, 1800};
constexpr float kRowHeight = engine::ui_style::kMinTouchTarget;
constexpr float kRowStep = kRowHeight + 8;
constexpr float kFirstRow = 130;

engine::SettingsStore& Store() { return engine::Runtime::Current().settings(); }

// Keys that keep their own meaning everywhere: the wait's own way out, fullscreen and the
// screenshot, and the modifiers of Ctrl+Z.
bool Reserved(engine::Key key) {
    using engine::Key;
    // Update passes over these keys without ending the wait, so pressing one leaves the prompt
    // open.
    return key == Key::Escape || key == Key::F11 || key == Key::F12 || key == Key::Ctrl || key == Key::Shift;
}

} // namespace

std::string KeyBindingsMenu::RowName(Action action) {
    std::string setting = KeyBindings::SettingOf(action); // "Key.HandsUp"
    // For "Key.HandsUp" the dot is at 3, so the name is taken from 4 on: "bindHandsUpBtn". Without
    // a dot, npos + 1 wraps to 0 and the whole setting name is used.
    return "bind" + setting.substr(setting.find('.') + 1) + "Btn";
}

void KeyBindingsMenu::OnEnable() {
    // The handlers are appended, so wiring twice would make one click act twice.
    if (wired) return;
    wired = true;
    // The index doubles as the Action's value, which holds because Build pushes the buttons in
    // enum order. It is captured by value, since the loop is over when a click comes.
    for (size_t i = 0; i < keyButtons.size(); ++i)
        if (keyButtons[i]) keyButtons[i]->onClick.push_back([this, i] { Await(static_cast<Action>(i)); });
    if (resetKeysBtn) resetKeysBtn->onClick.push_back([this] { ResetKeys(); });
    if (bindKeysCloseBtn) bindKeysCloseBtn->onClick.push_back([this] { Left(); });
    if (keyPromptCancelBtn) keyPromptCancelBtn->onClick.push_back([this] { StopWaiting(); });
}

void KeyBindingsMenu::Refresh() {
    const KeyBindings keys = KeyBindings::FromSettings(Store(), false);
    for (size_t i = 0; i < keyLabels.size(); ++i)
        if (keyLabels[i]) keyLabels[i]->text = keys.Label(static_cast<Action>(i));
}

void KeyBindingsMenu::Await(Action action) {
    waitingFor = action;
    // Update takes keys only from a later frame: a wait begun in frame 500 listens from 501.
    waitFrom = engine::Runtime::Current().time().frameCount;
    if (keyPromptText)
        keyPromptText->text = std::string("Press a key for ") + KeyBindings::Describe(action);
    if (rows) rows->interactable = rows->blocksRaycasts = false;
    if (keyPrompt)
        if (auto* group = keyPrompt->GetComponent<engine::CanvasGroup>()) FadePage(*group, 1, true);
}

// Also called when nothing is awaited, as Left does; it then just sets the resting state again.
void KeyBindingsMenu::StopWaiting() {
    waitingFor = Action::Count;
    if (rows) rows->interactable = rows->blocksRaycasts = true;
    if (keyPrompt)
        if (auto* group = keyPrompt->GetComponent<engine::CanvasGroup>()) {
            // A fade-in may still be running, and it would go on raising the alpha set to 0 below.
            engine::KillTweens(*group);
            group->alpha = 0;
            group->interactable = group->blocksRaycasts = false;
        }
}

// Backs out one step at a time: the first call ends a wait, the next one leaves the page.
void KeyBindingsMenu::Cancel() {
    if (awaiting()) {
        engine::Log::Info(std::string("keys: ") + KeyBindings::SettingOf(waitingFor) + " left as it was");
        StopWaiting();
        return;
    }
    Left();
}

// Ends the wait before the page goes, so that it does not open again with its rows blocked and a
// key still awaited.
void KeyBindingsMenu::Left() {
    StopWaiting();
    OverlayPage::Left();
}

void KeyBindingsMenu::Update() {
    if (!awaiting() || engine::Runtime::Current().time().frameCount <= waitFrom) return;
    const engine::Input& input = engine::Runtime::Current().input;
    // Goes through the keys in enum order and stops at the first hit, so of two keys pressed in
    // one frame the one with the lower value wins.
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (input.GetKeyDown(key) && !Reserved(key)) {
            Take(key);
            return;
        }
    }
}

void KeyBindingsMenu::Take(engine::Key key) {
    // Copied because StopWaiting resets waitingFor further down.
    const Action action = waitingFor;
    KeyBindings keys = KeyBindings::FromSettings(Store(), false);
    // Bind answers with the action that held the key before, or Action::Count when there was none.
    const Action swapped = keys.Bind(action, key);
    keys.Store(Store(), action);
    std::string line = std::string("keys: ") + KeyBindings::SettingOf(action) + " \"" + engine::KeyName(key) + "\"";
    // Store writes a single action, so the other half of a swap needs its own call; otherwise both
    // actions would have the same key in the settings.
    if (swapped != Action::Count) {
        keys.Store(Store(), swapped);
        line += std::string(", ") + KeyBindings::SettingOf(swapped) + " \"" + engine::KeyName(keys.KeyFor(swapped)) +
                "\"";
    }
    engine::Log::Info(line);
    StopWaiting();
    Refresh();
}

void KeyBindingsMenu::ResetKeys() {
    // Removes the stored entries rather than writing keys over them, so Refresh reads the bindings
    // with nothing stored.
    for (int i = 0; i < static_cast<int>(Action::Count); ++i)
        Store().DeleteKey(KeyBindings::SettingOf(static_cast<Action>(i)));
    engine::Log::Info("keys: the default keys");
    Refresh();
}

KeyBindingsMenu& KeyBindingsMenu::Build(engine::Runtime& rt, engine::GameObject& overlay) {
    using climb_look::kHalfButton;
    using climb_look::kRowWidth;
    engine::GameObject& layer = DimLayer(rt, overlay, "KeyBindingsMenu");
    engine::GameObject& panel = SolidPanel(rt, layer, "KeyBindingsPanel", kPanel);
    auto& page = layer.AddComponent<KeyBindingsMenu>();
    // The panel's own group, not the layer's: the prompt hangs under the layer beside the panel,
    // so blocking the rows does not touch its Cancel button.
    page.rows = panel.GetComponent<engine::CanvasGroup>();
    MakeText(rt, panel, "KeyBindingsTitle", "Keys", engine::StyleOf(engine::TextRole::Heading).referenceSize,
             {0.5f, 0}, {800, 90}, {0, 30});

    const float body = engine::StyleOf(engine::TextRole::Body).referenceSize;
    for (int i = 0; i < static_cast<int>(Action::Count); ++i) {
        const auto action = static_cast<Action>(i);
        const std::string name = RowName(action);
        // The button's own label stays empty; the action and its key are two texts laid over it,
        // one at each end.
        engine::Button& row = MakeButton(rt, panel, name, "", {0.5f, 0}, {kRowWidth, kRowHeight},
                                         {0, kFirstRow + static_cast<float>(i) * kRowStep});
        Aligned(MakeText(rt, row.gameObject(), name + "Action", KeyBindings::Describe(action), body, {0, 0.5f},
                         {kRowWidth / 2, kRowHeight}, {30, 0}),
                engine::TextAnchor::MiddleLeft, engine::kTextDark)
            .shadow = false;
        engine::Text& key = Aligned(MakeText(rt, row.gameObject(), name + "Key", "", body, {1, 0.5f},
                                             {kRowWidth / 2 - 60, kRowHeight}, {-30, 0}),
                                    engine::TextAnchor::MiddleRight, engine::kTextDark);
        key.shadow = false;
        key.bold = true;
        page.keyButtons.push_back(&row);
        page.keyLabels.push_back(&key);
    }

    // The two buttons are 390 wide with centres 410 apart, which leaves 20 between them and lines
    // their outer edges up with the 800 wide rows.
    page.resetKeysBtn = &MakeButton(rt, panel, "resetKeysBtn", "Default keys", {0.5f, 1}, kHalfButton, {-205, -40});
    page.bindKeysCloseBtn = &MakeButton(rt, panel, "bindKeysCloseBtn", "Done", {0.5f, 1}, kHalfButton, {205, -40});
    page.bindKeysCloseBtn->cancelAction = true;
    // On a short screen (a phone on its side) the hands' rows stand left of the feet's and the rest.
    const float fold = kFirstRow + 6 * kRowStep;
    // The title and the first six rows stay in the left column. The seventh row starts exactly at
    // fold and moves up by fold - 60, so it lands 60 down the right column, and what is below it
    // follows by the same amount.
    FoldOnShortScreen(panel, {1800, fold + 20}, {{0, fold, 0, 0}, {fold, kPanel.y, 1, fold - 60}});

    // The wait for a key: over the rows, with its own way out for a finger or a mouse.
    engine::GameObject& prompt = DimLayer(rt, layer, "keyPrompt");
    engine::GameObject& card = SolidPanel(rt, prompt, "keyPromptPanel", {880, 440});
    page.keyPromptText = &MakeText(rt, card, "keyPromptText", "", body, {0.5f, 0}, {800, 90}, {0, 50});
    Caption(rt, card, "keyPromptHint", "Escape leaves the key as it is",
            engine::StyleOf(engine::TextRole::Small).referenceSize, {0.5f, 0}, {800, 60}, {0, 150});
    page.keyPromptCancelBtn = &MakeButton(rt, card, "keyPromptCancelBtn", "Cancel", {0.5f, 1}, kHalfButton, {0, -50});
    page.keyPrompt = &prompt;
    return page;
}

} // namespace topout
