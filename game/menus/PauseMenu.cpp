/*
 * Builds the pause page and keeps it in step with the climb. Build lays out the panel in code and
 * hands the resume, restart and leave buttons to the menu manager. The route's summary is filled
 * by Setup when a route starts, while the switches are read again in Activate each time Shown
 * runs. Opening and closing set the canvas group's presses at once and let the alpha follow, so
 * isOpen changes before the fade ends.
 */
#include "game/menus/PauseMenu.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/GameMenuManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/MenuSwitches.h"
#include "game/ui/StarGraphic.h"

namespace topout {

namespace ms = menu_switches;
using namespace menu_kit;

namespace {

constexpr float kCloseFade = 0.3f;

// The look of the page, in reference pixels.
constexpr float kPanelWidth = 920;
// On a short screen the summary and the buttons stand left of the switches.
constexpr float kShortColumn = 900;
// Where the summary ends and the first switch begins. The star caption ends at 484 + 48 = 532,
// which leaves a gap of 16; a taller summary needs a larger value here.
constexpr float kSummary = 548;
constexpr engine::Vector2 kWideButton{800, 130};
constexpr float kStar = 88;

float Size(engine::TextRole role) { return engine::StyleOf(role).referenceSize; }

// The route's summary: name, status and best, the three star goals.
void BuildRouteSummary(engine::Runtime& rt, engine::GameObject& panel, PauseMenu& pause) {
    Caption(rt, panel, "PauseTitle", "Paused", Size(engine::TextRole::Small), {0.5f, 0}, {800, 60}, {0, 36});
    pause.nameTxt =
        &MakeText(rt, panel, "nameTxt", "", Size(engine::TextRole::Heading), {0.5f, 0}, {840, 90}, {0, 96});
    Caption(rt, panel, "statusCaption", "Status", Size(engine::TextRole::Small), {0.5f, 0}, {380, 50},
            {-200, 200});
    pause.statusTxt = &MakeText(rt, panel, "statusTxt", "", Size(engine::TextRole::Body), {0.5f, 0},
                                {380, 64}, {-200, 248});
    Caption(rt, panel, "bestCaption", "Best", Size(engine::TextRole::Small), {0.5f, 0}, {380, 50},
            {200, 200});
    pause.bestTxt =
        &MakeText(rt, panel, "bestTxt", "", Size(engine::TextRole::Body), {0.5f, 0}, {380, 64}, {200, 248});

    for (int i = 0; i < 3; ++i) {
        // The middle star sits on the panel's centre line: i = 0, 1, 2 gives x = -200, 0, 200.
        const float x = static_cast<float>(i - 1) * 200;
        engine::GameObject& star = Child(rt, &panel, "star" + std::to_string(i + 1));
        star.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {kStar, kStar}, {x, 330});
        pause.starObjects.push_back(&star.AddComponent<StarGraphic>());
        // Goes in at the same index as its star, since Setup pairs the two lists by position.
        pause.starThreshTextMeshes.push_back(&MakeText(rt, panel, "starThresh" + std::to_string(i + 1), "",
                                                       Size(engine::TextRole::Body), {0.5f, 0}, {180, 56},
                                                       {x, 424}));
    }
    Caption(rt, panel, "starCaption", "moves or fewer for each star", Size(engine::TextRole::Small),
            {0.5f, 0}, {800, 48}, {0, 484});
}

} // namespace

PauseMenu& PauseMenu::Build(engine::Runtime& rt, engine::GameObject& page, GameMenuManager& menu) {
    using climb_look::kHalfButton;
    const float row = SwitchRow(rt);
    engine::GameObject& layer = DimLayer(rt, page, "PauseMenu");
    // The switches take eight rows, the buttons three.
    const float tall = kSummary + 8 * row + 28 + 2 * 150 + kHalfButton.y + 42;
    // The height follows the layout below: the summary, eight rows, a gap of 28, two steps of 150
    // down to the last buttons, their own height and 42 under them. A new row or button must be
    // counted in it too.
    engine::GameObject& panel = SolidPanel(rt, layer, "PausePanel", {kPanelWidth, tall});
    auto& pause = layer.AddComponent<PauseMenu>();
    pause.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    pause.holdTimerData = &rt.Asset<HoldTimerData>("HoldTimerData");
    BuildRouteSummary(rt, panel, pause);

    float top = kSummary;
    // `top` moves on inside each later call, so the order of these lines is the order on the page.
    // The first switch stands at 548, the second at 548 + row and the eighth at 548 + 7 * row.
    pause.musicToggle = &Switch(rt, panel, "musicToggle", "Music", top);
    pause.soundToggle = &Switch(rt, panel, "soundToggle", "Sound", top += row);
    pause.vibrateToggle = &Switch(rt, panel, "vibrateToggle", "Vibration", top += row);
    pause.holdsToggle = &Switch(rt, panel, "holdsToggle", "Show reachable holds", top += row);
    pause.virtualButtonsToggle = &Switch(rt, panel, "virtualButtonsToggle", "On-screen buttons", top += row, false);
    pause.practiceToggle = &Switch(rt, panel, "practiceToggle", "Practice (no hold timers)", top += row, false);
    // Practice belongs to the hold timers; the page only shows it.
    HoldTimerData* timers = pause.holdTimerData;
    pause.practiceToggle->onValueChanged.push_back([timers](bool on) { timers->PracticeMode(on); });
    // The faint climber of the route's best climb; the climbing scene reads the setting.
    engine::Toggle& ghost =
        Switch(rt, panel, "ghostToggle", "Ghost of your best climb", top += row, ms::Stored("Ghost", "True"));
    ghost.onValueChanged.push_back(
        [](bool on) { engine::Runtime::Current().settings().SetString("Ghost", ms::Text(on)); });
    pause.contrastToggle = &ContrastSwitch(rt, panel, top += row);

    top += row + 28;
    menu.unpauseBtn = &MakeButton(rt, panel, "unpauseBtn", "Resume", {0.5f, 0}, kWideButton, {0, top});
    // Resume takes both the default and the cancel action, so backing out of the page goes on with
    // the climb.
    menu.unpauseBtn->defaultAction = true;
    menu.unpauseBtn->cancelAction = true;
    top += 150;
    menu.restartBtn = &MakeButton(rt, panel, "restartBtn", "Restart", {0.5f, 0}, kHalfButton, {-205, top});
    pause.settingsBtn = &MakeButton(rt, panel, "settingsBtn", "Settings", {0.5f, 0}, kHalfButton, {205, top});
    top += 150;
    menu.backBtn = &MakeButton(rt, panel, "backBtn", "Leave climb", {0.5f, 0}, kHalfButton, {-205, top});
    engine::Button& howTo = MakeButton(rt, panel, "howToBtn", "How to play", {0.5f, 0}, kHalfButton, {205, top});
    howTo.onClick.push_back([&pause] { pause.ShowHowTo(); });

    const float switchesEnd = kSummary + 8 * row, buttons = switchesEnd + 28;
    // Both shifts leave 24 above the first item of their part: the switches move from 548 up to
    // 548 - 524 = 24, and Resume moves up to 548 + 24 = 572, just under the summary. With 24 below
    // as well, eight rows need the folded height of 8 * row + 48.
    const float switchesUp = kSummary - 24, buttonsUp = buttons - (kSummary + 24);
    // The parts meet without a gap, at kSummary and at switchesEnd, and the last one ends at the
    // panel's full height.
    FoldOnShortScreen(panel, {2 * kShortColumn, 8 * row + 48},
                      {{0, kSummary, 0, 0}, {kSummary, switchesEnd, 1, switchesUp}, {switchesEnd, tall, 0, buttonsUp}});
    menu.pauseMenu = &pause;
    return pause;
}

void PauseMenu::Awake() { EventManager::Subscribe(EventManager::ROUTE_STARTED, this, &PauseMenu::Setup); }

// The handlers are attached once: the page is enabled again with every climb.
void PauseMenu::OnEnable() {
    // Handlers are appended, so wiring twice would make one press act twice. The toggles must be
    // set before the first enable: Wire skips null ones, and this flag stops a later try.
    if (wired) return;
    wired = true;
    ms::Wire(Switches(), ms::Page::Pause);
}

void PauseMenu::Setup(const std::string& routeID) {
    // An unknown route still fills the page: its ID stands in for the name and each goal reads
    // "-".
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (nameTxt) nameTxt->text = route ? route->displayName : routeID;
    if (statusTxt) statusTxt->text = ProgressManager::RouteStatusText(routeID);
    const int best = ProgressManager::GetMoves(routeID);
    // kNoMoves or more means there is no best result yet, shown as "-".
    if (bestTxt) bestTxt->text = best < ProgressManager::kNoMoves ? std::to_string(best) + " moves" : "-";
    const int stars = ProgressManager::GetStars(routeID);
    for (size_t i = 0; i < starObjects.size(); ++i) {
        if (i < starThreshTextMeshes.size() && starThreshTextMeshes[i])
            starThreshTextMeshes[i]->text =
                route && i < route->moveGoals.size() ? std::to_string(route->moveGoals[i]) : "-";
        // The first `stars` stars are filled: with 2, those at index 0 and 1. The others are
        // cleared, as the page still holds the last route's stars.
        if (starObjects[i]) starObjects[i]->filled = static_cast<int>(i) < stars;
    }
}

void PauseMenu::Activate() {
    // Practice is not among these switches because its state lives in the hold timer data, not in
    // the settings store.
    ms::ShowStored(Switches());
    // Shown only: the practice switch's own handler changes the mode.
    if (practiceToggle && holdTimerData) practiceToggle->SetIsOn(holdTimerData->practiceMode, false);
}

void PauseMenu::ShowHowTo() { EventManager::TriggerEvent(EventManager::SHOW_HOWTO); }

void PauseMenu::Shown() {
    Activate();
    auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cg) return;
    // Ends a closing fade that is still running, which would otherwise work against this one when
    // the page is reopened quickly.
    engine::KillTweens(*cg);
    engine::TweenAlpha(*cg, 1, kCloseFade).SetEase(engine::Ease::OutCubic).Unscaled();
    cg->interactable = cg->blocksRaycasts = true;
}

void PauseMenu::Left() {
    auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (!cg) return;
    engine::KillTweens(*cg);
    engine::TweenAlpha(*cg, 0, kCloseFade).SetEase(engine::Ease::OutCubic).Unscaled();
    // Set without waiting for the fade, so the fading page takes no more presses and isOpen is
    // false from here on.
    cg->interactable = cg->blocksRaycasts = false;
}

bool PauseMenu::isOpen() const {
    const auto* cg = gameObject().GetComponent<engine::CanvasGroup>();
    return cg && cg->interactable;
}

} // namespace topout
