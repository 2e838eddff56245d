#include "scenes/menus/MenuPages.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuSwitches.h"
#include "engine/ui/UiRaycast.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "game/menus/GameMenuManager.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/result/StatsMenu.h"
#include "game/ui/StarGraphic.h"
#include "game/visuals/wall/WallLook.h"
#include "scenes/Wiring.h"

namespace scenes {

using namespace topout;

namespace {

// The look of the climb's pages, in reference pixels.
namespace look {
constexpr float kMargin = 40;
constexpr float kIconButton = 120;
constexpr engine::Vector2 kVistaButton{220, 120};
constexpr engine::Vector2 kHintButton{180, 120};
constexpr float kBarGap = 24;
constexpr engine::Color kDim{0.05f, 0.07f, 0.1f, 0.6f};
constexpr engine::Vector2 kPausePanel{920, 1850};
constexpr engine::Vector2 kSettingsPanel{960, 1760};
constexpr float kRow = 100;
constexpr float kRowWidth = 800;
constexpr engine::Vector2 kWideButton{800, 130};
constexpr engine::Vector2 kHalfButton{390, 130};
constexpr float kStar = 88;
constexpr float kPanelAlpha = 0.94f;
// A label too long for a half-width button at the body size.
constexpr float kLongLabel = 38;
constexpr float kIconLabel = 72;
constexpr engine::Color kCaption{0.82f, 0.87f, 0.92f, 1};
} // namespace look

engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

// A panel solid enough that the wall under it does not show through its text.
engine::GameObject& SolidPanel(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                               engine::Vector2 size) {
    engine::GameObject& panel = MakePanel(rt, parent, name, {0.5f, 0.5f}, size);
    if (auto* back = panel.GetComponent<engine::Image>()) back->color.a = look::kPanelAlpha;
    return panel;
}

float Size(engine::TextRole role) { return engine::StyleOf(role).referenceSize; }

// A switch starts at its setting's default, so opening a page announces only what the player
// changed.
engine::Toggle& Switch(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                       const std::string& caption, float top, bool byDefault = true) {
    engine::Toggle& toggle =
        MakeToggle(rt, parent, name, caption, {0.5f, 0}, {look::kRowWidth, look::kRow}, {0, top});
    toggle.isOn = byDefault;
    return toggle;
}

// Strong outlines and patterned holds; the wall reads the setting.
engine::Toggle* Contrast(engine::Runtime& rt, engine::GameObject& panel, float top) {
    engine::Toggle& toggle = Switch(rt, panel, "contrastToggle", "High-contrast holds", top,
                                    menu_switches::Stored(WallLook::kContrastKey, "False"));
    toggle.onValueChanged.push_back([](bool on) {
        engine::Runtime::Current().settings().SetString(WallLook::kContrastKey, menu_switches::Text(on));
    });
    return &toggle;
}

engine::CanvasGroup& Hidden(engine::GameObject& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) group = &object.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    return *group;
}

// A full-screen layer that dims what lies under it and takes its presses.
engine::GameObject& Overlay(engine::Runtime& rt, engine::GameObject& parent, const std::string& name) {
    engine::GameObject& layer = Child(rt, &parent, name);
    layer.AddComponent<engine::RectTransform>().Stretch();
    Hidden(layer);
    engine::GameObject& dim = Child(rt, &layer, name + "Dim");
    dim.AddComponent<engine::RectTransform>().Stretch();
    dim.AddComponent<engine::Image>().color = look::kDim;
    dim.AddComponent<engine::UiRect>();
    return layer;
}

engine::Text& Caption(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                      const std::string& text, float size, engine::Vector2 anchor, engine::Vector2 box,
                      engine::Vector2 offset = {}) {
    engine::Text& caption = MakeText(rt, parent, name, text, size, anchor, box, offset);
    caption.color = look::kCaption;
    return caption;
}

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
        const float x = static_cast<float>(i - 1) * 200;
        engine::GameObject& star = Child(rt, &panel, "star" + std::to_string(i + 1));
        star.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {look::kStar, look::kStar}, {x, 330});
        pause.starObjects.push_back(&star.AddComponent<StarGraphic>());
        pause.starThreshTextMeshes.push_back(&MakeText(rt, panel, "starThresh" + std::to_string(i + 1), "",
                                                       Size(engine::TextRole::Body), {0.5f, 0}, {180, 56},
                                                       {x, 424}));
    }
    Caption(rt, panel, "starCaption", "moves or fewer for each star", Size(engine::TextRole::Small),
            {0.5f, 0}, {800, 48}, {0, 484});
}

void BuildPause(engine::Runtime& rt, engine::GameObject& page, GameMenuManager& menu,
                engine::Button*& settingsBtn) {
    engine::GameObject& layer = Overlay(rt, page, "PauseMenu");
    engine::GameObject& panel = SolidPanel(rt, layer, "PausePanel", look::kPausePanel);
    auto& pause = layer.AddComponent<PauseMenu>();
    pause.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    pause.holdTimerData = &rt.Asset<HoldTimerData>("HoldTimerData");
    BuildRouteSummary(rt, panel, pause);

    float top = 548;
    pause.musicToggle = &Switch(rt, panel, "musicToggle", "Music", top);
    pause.soundToggle = &Switch(rt, panel, "soundToggle", "Sound", top += look::kRow);
    pause.vibrateToggle = &Switch(rt, panel, "vibrateToggle", "Vibration", top += look::kRow);
    pause.holdsToggle = &Switch(rt, panel, "holdsToggle", "Show reachable holds", top += look::kRow);
    pause.virtualButtonsToggle =
        &Switch(rt, panel, "virtualButtonsToggle", "On-screen buttons", top += look::kRow, false);
    pause.practiceToggle =
        &Switch(rt, panel, "practiceToggle", "Practice (no hold timers)", top += look::kRow, false);
    // Practice belongs to the hold timers; the page only shows it.
    HoldTimerData* timers = pause.holdTimerData;
    pause.practiceToggle->onValueChanged.push_back([timers](bool on) { timers->PracticeMode(on); });
    // The faint climber of the route's best climb; the climbing scene reads the setting.
    engine::Toggle& ghost = Switch(rt, panel, "ghostToggle", "Ghost of your best climb", top += look::kRow,
                                   menu_switches::Stored("Ghost", "True"));
    ghost.onValueChanged.push_back(
        [](bool on) { engine::Runtime::Current().settings().SetString("Ghost", menu_switches::Text(on)); });
    pause.contrastToggle = Contrast(rt, panel, top += look::kRow);

    top += look::kRow + 28;
    menu.unpauseBtn = &MakeButton(rt, panel, "unpauseBtn", "Resume", {0.5f, 0}, look::kWideButton, {0, top});
    menu.unpauseBtn->defaultAction = true;
    menu.unpauseBtn->cancelAction = true;
    top += 150;
    menu.restartBtn = &MakeButton(rt, panel, "restartBtn", "Restart", {0.5f, 0}, look::kHalfButton, {-205, top});
    settingsBtn = &MakeButton(rt, panel, "settingsBtn", "Settings", {0.5f, 0}, look::kHalfButton, {205, top});
    top += 150;
    menu.backBtn = &MakeButton(rt, panel, "backBtn", "Leave climb", {0.5f, 0}, look::kHalfButton, {-205, top});
    engine::Button& howTo =
        MakeButton(rt, panel, "howToBtn", "How to play", {0.5f, 0}, look::kHalfButton, {205, top});
    PauseMenu* pausePtr = &pause;
    howTo.onClick.push_back([pausePtr] { pausePtr->ShowHowTo(); });
    menu.pauseMenu = &pause;
}

// Pause and the vista view, top-right, clear of the move counter.
void BuildControlBar(engine::Runtime& rt, engine::GameObject& page, GameMenuManager& menu) {
    engine::GameObject& bar = Child(rt, &page, "ClimbBar");
    bar.AddComponent<engine::RectTransform>().Stretch();
    bar.AddComponent<engine::CanvasGroup>();
    menu.controlBar = &bar;
    menu.pauseBtn = &MakeButton(rt, bar, "pauseBtn", "II", {1, 0}, {look::kIconButton, look::kIconButton},
                            {-look::kMargin, look::kMargin});
    menu.pauseBtn->cancelAction = true;
    engine::Button& vista = MakeButton(rt, bar, "vistaToggle", "VIEW", {1, 0}, look::kVistaButton,
                                   {-(look::kMargin * 1.5f + look::kIconButton), look::kMargin});
    Hidden(vista.gameObject());
    menu.vistaToggle = &vista.gameObject();
    // The way on, under the pause button; the climbing scene answers the channel.
    engine::Button& hint = MakeButton(rt, bar, "hintBtn", "Hint", {1, 0}, look::kHintButton,
                                      {-look::kMargin, look::kMargin + look::kIconButton + look::kBarGap});
    GameEvent* request = &rt.Asset<GameEvent>("HintRequest");
    hint.onClick.push_back([request] { request->Raise(); });
}

void BuildResetConfirm(engine::Runtime& rt, engine::GameObject& layer, SettingsMenu& settings) {
    engine::GameObject& confirm = Overlay(rt, layer, "resetConfirm");
    engine::GameObject& panel = SolidPanel(rt, confirm, "resetConfirmPanel", {880, 520});
    MakeText(rt, panel, "resetQuestion", "Erase all progress?", Size(engine::TextRole::Heading), {0.5f, 0},
             {800, 90}, {0, 50});
    Caption(rt, panel, "resetWarning", "Every star, record and setting goes.\nThis cannot be undone.",
            Size(engine::TextRole::Body), {0.5f, 0}, {800, 130}, {0, 150});
    settings.resetConfirmBtn =
        &MakeButton(rt, panel, "resetConfirmBtn", "Erase", {0.5f, 0}, {360, 130}, {-195, 330});
    settings.resetCancelBtn = &MakeButton(rt, panel, "resetCancelBtn", "Keep", {0.5f, 0}, {360, 130}, {195, 330});
    settings.resetCancelBtn->cancelAction = true;
    settings.resetCancelBtn->defaultAction = true;
    settings.resetConfirm = &confirm;
}

SettingsMenu& BuildSettings(engine::Runtime& rt, engine::GameObject& overlay) {
    engine::GameObject& layer = Overlay(rt, overlay, "SettingsMenu");
    engine::GameObject& panel = SolidPanel(rt, layer, "SettingsPanel", look::kSettingsPanel);
    auto& settings = layer.AddComponent<SettingsMenu>();
    settings.controls = panel.GetComponent<engine::CanvasGroup>();
    MakeText(rt, panel, "SettingsTitle", "Settings", Size(engine::TextRole::Heading), {0.5f, 0}, {800, 90},
             {0, 40});

    float top = 150;
    settings.musicToggle = &Switch(rt, panel, "musicToggle", "Music", top);
    settings.soundToggle = &Switch(rt, panel, "soundToggle", "Sound", top += look::kRow);
    settings.vibrateToggle = &Switch(rt, panel, "vibrateToggle", "Vibration", top += look::kRow);
    settings.holdsToggle = &Switch(rt, panel, "holdsToggle", "Show reachable holds", top += look::kRow);
    settings.virtualButtonsToggle =
        &Switch(rt, panel, "virtualButtonsToggle", "On-screen buttons", top += look::kRow, false);
    settings.contrastToggle = Contrast(rt, panel, top += look::kRow);

    top += look::kRow + 20;
    engine::Slider& slider =
        MakeSlider(rt, panel, "graphicsSlider", "Graphics", {0.5f, 0}, {look::kRowWidth, 150}, {0, top});
    slider.minValue = 0;
    slider.maxValue = 2;
    slider.wholeNumbers = true;
    settings.graphicsSlider = &slider;
    if (engine::GameObject* row = ChildNamed(panel, "graphicsSliderRow"))
        if (engine::GameObject* caption = ChildNamed(*row, "graphicsSliderCaption"))
            settings.graphicsCaption = caption->GetComponent<engine::Text>();

    // The three tiers under the track's ends and middle.
    const char* const tiers[] = {"Low", "Medium", "High"};
    for (int tier = 0; tier < 3; ++tier) {
        engine::Text& tick = Caption(rt, panel, std::string("graphicsTier") + tiers[tier], tiers[tier],
                                     Size(engine::TextRole::Small), {0.5f, 0}, {260, 44},
                                     {static_cast<float>(tier - 1) * (look::kRowWidth - 260) / 2, top + 150});
        tick.alignment = tier == 0   ? engine::TextAnchor::MiddleLeft
                         : tier == 2 ? engine::TextAnchor::MiddleRight
                                     : engine::TextAnchor::MiddleCenter;
    }

    top += 220;
    Caption(rt, panel, "statsCaption", "Your routes", Size(engine::TextRole::Small), {0.5f, 0},
            {look::kRowWidth, 50}, {0, top});
    engine::GameObject& stats = Child(rt, &panel, "StatsList");
    stats.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {look::kRowWidth, 460}, {0, top + 60});
    // Filled each time the page opens: the save is read long after the page is built.
    topout::StatsMenu& list = BuildStatsList(rt, stats);
    settings.updateStats = [&list] { list.UpdateStats(); };

    settings.resetProgressBtn =
        &MakeButton(rt, panel, "resetProgressBtn", "Reset progress", {0.5f, 1}, look::kHalfButton, {-205, -50});
    if (auto* label = settings.resetProgressBtn->gameObject().GetComponent<engine::ButtonGraphic>())
        label->fontSize = look::kLongLabel;
    settings.settingsCloseBtn =
        &MakeButton(rt, panel, "settingsCloseBtn", "Done", {0.5f, 1}, look::kHalfButton, {205, -50});
    settings.settingsCloseBtn->cancelAction = true;
    BuildResetConfirm(rt, layer, settings);
    return settings;
}

// Opens the settings over the page that holds `button`.
void OpensSettings(engine::Button& button, SettingsMenu& settings, engine::CanvasGroup* opener) {
    SettingsMenu* target = &settings;
    engine::Ref<engine::CanvasGroup> from =
        opener ? opener->refAs<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    button.onClick.push_back([target, from] { target->Open(from.Get()); });
}

} // namespace

void BuildClimbPages(engine::Runtime& rt, MenuRoots& roots) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& page = MakePage(rt, roots.game, GameMenuManager::kMenuName);
    auto& menu = page.AddComponent<GameMenuManager>();
    menu.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    menu.holdTimerData = &rt.Asset<HoldTimerData>("HoldTimerData");
    BuildControlBar(rt, page, menu);
    engine::Button* pauseSettings = nullptr;
    BuildPause(rt, page, menu, pauseSettings);

    SettingsMenu& settings = BuildSettings(rt, roots.overlay);
    OpensSettings(*pauseSettings, settings, menu.pauseMenu->gameObject().GetComponent<engine::CanvasGroup>());

    // The title's own page is built with the other choice pages; without it there is no button.
    engine::GameObject* title = ChildNamed(roots.menus, "TITLE_MENU");
    if (!title) return;
    engine::Button& titleSettings =
        MakeButton(rt, *title, "settingsBtn", "\u2699", {1, 0}, {look::kIconButton, look::kIconButton},
               {-look::kMargin, look::kMargin});
    if (auto* gear = titleSettings.gameObject().GetComponent<engine::ButtonGraphic>()) {
        gear->bold = false;
        gear->fontSize = look::kIconLabel;
    }
    OpensSettings(titleSettings, settings, title->GetComponent<engine::CanvasGroup>());
}

} // namespace scenes
