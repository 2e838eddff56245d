#include "game/tutorial/HowToPlayModule.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiStyle.h"
#include "engine/ui/focus/FocusNavigator.h"
#include "game/climbing/rules/PlayerJumps.h"
#include "game/content/LaunchData.h"
#include "game/core/EventManager.h"
#include "game/input/KeyBindings.h"
#include "game/menus/MenuKit.h"

namespace topout {

using namespace menu_kit;

namespace {

constexpr float kFade = 0.25f;
// Slightly longer than kFade, so the objects stay active until the 0.25 s fade has run.
constexpr float kHideAfter = 0.3f;

engine::SettingsStore& Store() { return engine::Runtime::Current().settings(); }

// One line of a how-to page; `jump` marks a line that tells of the jump, `whenClosed` what it says
// while the jumps are not open yet.
struct PageLine {
    std::string text;
    bool jump = false;
    std::string whenClosed;
};

// A page of the how-to module: a card with a heading, its lines, and a close button.
engine::GameObject& BuildHowToPage(engine::Runtime& rt, engine::GameObject& canvas, HowToPlayModule& module,
                                   const std::string& name, const std::string& heading,
                                   const std::vector<PageLine>& lines) {
    engine::GameObject& page = MakePanel(rt, canvas, name, {0.5f, 0.5f}, {940, 900});
    MakeText(rt, page, name + "Heading", heading, 60, {0.5f, 0}, {860, 100}, {0, 70}).bold = true;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Text& line = MakeText(rt, page, name + "Line" + std::to_string(i + 1), lines[i].text, 42, {0.5f, 0},
                                      {880, 64}, {0, 190 + 70 * static_cast<float>(i)});
        if (lines[i].jump)
            module.jumpLines.push_back({line.refAs<engine::Text>(), lines[i].text, lines[i].whenClosed});
        else
            module.keyWords.emplace_back(line.refAs<engine::Text>(), lines[i].text);
    }
    engine::Button& close = MakeButton(rt, page, name + "CloseBtn", "Got it", {0.5f, 1}, {420, engine::ui_style::kMinTouchTarget}, {0, -90});
    close.defaultAction = close.cancelAction = true;
    close.onClick.push_back([&module] { module.Close(); });
    page.SetActive(false);
    return page;
}

} // namespace

void HowToPlayModule::Start() {
    if (offerChoice && Store().GetInt("FirstPlay", 0) == 0) engine::DelayedCall(*this, 3, [this] { Shown(); });
    EventManager::Subscribe(EventManager::SHOW_HOWTO, this, &HowToPlayModule::ShowHowToPlay);
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &HowToPlayModule::OnPauseGame);
}

void HowToPlayModule::FadeTo(float alpha) {
    engine::GameObject* root = canvas.Get();
    auto* group = root ? root->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    engine::TweenAlpha(*group, alpha, kFade).Unscaled();
    // Input follows the target alpha at once, not the tween: a page fading out stops taking clicks
    // while it can still be seen.
    group->interactable = group->blocksRaycasts = alpha > 0;
}

void HowToPlayModule::NameKeys() {
    const KeyBindings bound = KeyBindings::FromSettings(Store(), false);
    for (const auto& [text, words] : keyWords)
        if (engine::Text* shown = text.Get()) shown->text = bound.NameKeys(words);
}

void HowToPlayModule::Shown() {
    NameKeys();
    if (canvas) canvas->SetActive(true);
    if (controlChoice) controlChoice->SetActive(true);
    FadeTo(1);
}

void HowToPlayModule::ControlChoiceMade(const std::string& val) {
    Store().SetString("VirtualButtons", val);
    EventManager::TriggerEvent(EventManager::VIRTUAL_BUTTONS_TOGGLE, val == "True");
    Left();
    Store().SetInt("FirstPlay", 1);
}

void HowToPlayModule::Left() {
    FadeTo(0);
    engine::DelayedCall(*this, kHideAfter, [this] {
        for (engine::GameObject* card : {controlChoice.Get(), howToTouch.Get(), howToButtons.Get()}) SetInactive(card);
    }).Unscaled();
}

void HowToPlayModule::SetInactive(engine::GameObject* param) {
    if (param) param->SetActive(false);
    if (canvas) canvas->SetActive(false);
}

// Any message but "PAUSE_GAME" counts as resumed, including the "UNPAUSE_GAME" that Close sends.
void HowToPlayModule::OnPauseGame(const std::string& pause) { paused = pause == "PAUSE_GAME"; }

// The jump is told of once this player's stars open it, with the keys as bound; before then the
// page says when.
void HowToPlayModule::TellJumps() {
    const KeyBindings bound = KeyBindings::FromSettings(Store(), false);
    const bool open = PlayerJumpsOpen();
    const std::string when = JumpsOpenWords() + ".";
    for (const JumpLine& line : jumpLines) {
        if (!line.text) continue;
        line.text->text = open ? bound.NameKeys(line.open) : line.closed == "*" ? when : line.closed;
    }
}

void HowToPlayModule::ShowHowToPlay(const std::string&) {
    shownOverPause = paused;
    NameKeys();
    TellJumps();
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
void HowToPlayModule::Close() {
    Left();
    if (!shownOverPause) EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Resume);
    shownOverPause = false;
}


HowToPlayModule& HowToPlayModule::Build(engine::Runtime& rt) {
    engine::GameObject& root = Child(rt, nullptr, "HowToPlay");
    auto& module = root.AddComponent<HowToPlayModule>();
    module.offerChoice = !rt.Asset<LaunchData>("LaunchData").noTutorial;
    engine::GameObject& canvas = Child(rt, &root, "HowToCanvas");
    // Over every page, the pause page the how-to pages are asked for from among them.
    auto& layer = canvas.AddComponent<engine::Canvas>();
    layer.sortingOrder = engine::ui_style::kUiSortingOrder + 4;
    layer.FollowDevice(rt.input.deviceKind);
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    module.canvas = canvas.ref();
    // The page in front of a dimmed screen: what lies behind waits.
    engine::GameObject& dim = Child(rt, &canvas, "HowToDim");
    dim.AddComponent<engine::RectTransform>().Stretch();
    dim.AddComponent<engine::Image>().color = {0.02f, 0.03f, 0.05f, 0.7f};
    // Over the climb, the card takes every press and swipe: nothing behind it moves.
    dim.AddComponent<engine::UiRect>();

    const bool desktop = rt.input.deviceKind == engine::DeviceKind::Desktop;
    // Named as the player bound the keys each time the card shows.
    const std::string keys = desktop ? "Keys: arrows move the hands, W A S D the feet." : "";
    engine::GameObject& choice = MakePanel(rt, canvas, "controlChoice", {0.5f, 0.5f}, {940, 760});
    MakeText(rt, choice, "choiceHeading", "How do you want to climb?", 58, {0.5f, 0}, {860, 100}, {0, 80}).bold =
        true;
    engine::Text& keysLine = MakeText(rt, choice, "choiceKeys", keys, 38, {0.5f, 0}, {880, 60}, {0, 170});
    module.keyWords.emplace_back(keysLine.refAs<engine::Text>(), keys);
    // On a desktop the choice without the buttons is the keys alone; Return takes it.
    engine::Button& touch = MakeButton(rt, choice, "touchChoiceBtn", desktop ? "The keys only" : "Swipe on the screen",
                                       {0.5f, 0}, {700, 140}, {0, 320});
    touch.defaultAction = true;
    touch.onClick.push_back([&module] { module.ControlChoiceMade("False"); });
    engine::Button& buttons = MakeButton(rt, choice, "buttonsChoiceBtn", "On-screen buttons", {0.5f, 0},
                                         {700, 140}, {0, 500});
    buttons.onClick.push_back([&module] { module.ControlChoiceMade("True"); });
    choice.SetActive(false);
    module.controlChoice = choice.ref();

    // "*": the stars that open the jumps.
    auto jump = [](std::string text, std::string whenClosed = "*") {
        return PageLine{std::move(text), true, std::move(whenClosed)};
    };
    auto plain = [](std::string text) { return PageLine{std::move(text), false, ""}; };
    std::vector<PageLine> touchLines = {plain("Swipe on the RIGHT half: the hands move."),
                                        plain("Swipe on the LEFT half: the feet move."),
                                        jump("Rest one finger, swipe with another: jump."),
                                        plain("Glowing holds are where to go next.")};
    if (desktop)
        touchLines = {plain("The arrow keys move the hands."), plain("W A S D move the feet."),
                      jump("Hold Space, then press an arrow: jump."), plain("Glowing holds are where to go next.")};
    std::vector<PageLine> buttonLines = {plain("Right arrows: the hands move."), plain("Left arrows: the feet move."),
                                         jump("Hold JUMP, then an arrow: jump."),
                                         plain("Glowing holds are where to go next.")};
    if (desktop) {
        buttonLines.push_back(plain("Keys: arrows for the hands, W A S D the feet."));
        buttonLines.push_back(jump("Hold Space and press an arrow to jump.", ""));
    }
    module.howToTouch = BuildHowToPage(rt, canvas, module, "howToTouch",
                                       desktop ? "Climbing with the keys" : "Climbing with swipes", touchLines)
                            .ref();
    module.howToButtons =
        BuildHowToPage(rt, canvas, module, "howToButtons", "Climbing with buttons", buttonLines).ref();
    module.NameKeys();
    canvas.SetActive(false);
    // The card takes the keys while it shows: the arrows pick a choice, the climber waits.
    engine::FocusNavigator::AddTopLayer(canvas.ref());
    return module;
}

} // namespace topout
