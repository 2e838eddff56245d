#include "game/menus/choice/TitleMenuManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/content/ContentManager.h"
#include "game/content/LaunchData.h"
#include "game/content/ProgressManager.h"
#include "game/content/UnlockCheat.h"
#include "game/core/Assist.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/ChoiceLook.h"
#include "game/menus/choice/DailyClimb.h"
#include "game/menus/overlay/TextBlink.h"

namespace topout {

using namespace menu_kit;
using namespace choice_look;

void TitleMenuManager::Awake() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &TitleMenuManager::OnTransitionComplete);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &TitleMenuManager::OnTransitionStarted);
    ProgressManager::LoadProgress();
}

void TitleMenuManager::Start() {
    if (playButton) playButton->onClick.push_back([this] { OnPlay(); });
    if (playerSelectBtn) playerSelectBtn->onClick.push_back([this] { OnPlayerSelect(); });
    if (dailyBtn) dailyBtn->onClick.push_back([this] { OnDaily(); });
    if (makeRouteBtn) makeRouteBtn->onClick.push_back([this] { OnMakeRoute(); });
    if (quitBtn) quitBtn->onClick.push_back([this] { OnQuit(); });
}

engine::CanvasGroup* TitleMenuManager::group() const { return gameObject().GetComponent<engine::CanvasGroup>(); }

void TitleMenuManager::OnTransitionComplete(const std::string& nextMenu) {
    if (nextMenu == menuName) Shown();
}

void TitleMenuManager::Shown() {
    engine::CanvasGroup* cg = group();
    if (!cg) return;
    if (auto* face = dailyBtn ? dailyBtn->gameObject().GetComponent<engine::ButtonGraphic>() : nullptr)
        face->label = daily_climb::ButtonText(Today());
    engine::TweenAlpha(*cg, 1, assist::TransitionTime(kFadeTime)).Unscaled();
    cg->blocksRaycasts = cg->interactable = true;
}

void TitleMenuManager::OnTransitionStarted(const std::string& nextMenu) {
    engine::CanvasGroup* cg = group();
    if (nextMenu != menuName && cg && cg->interactable) Left();
}

void TitleMenuManager::Left() {
    engine::CanvasGroup* cg = group();
    if (!cg) return;
    engine::TweenAlpha(*cg, 0, assist::TransitionTime(kFadeTime)).Unscaled();
    cg->blocksRaycasts = cg->interactable = false;
}

std::string TitleMenuManager::NextTutorialRoute() {
    ProgressManager* progress = ProgressManager::instance();
    // A missing progress manager counts as no record of the first route.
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
            if (choice_flow::StartClimb(next)) Left();
            return;
        }
    }
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
    Left();
}

void TitleMenuManager::OnDaily() {
    if (!choice_flow::Usable(gameObject())) return;
    if (daily_climb::Start(Today())) Left();
}

DailyDate TitleMenuManager::Today() const { return IsRealDate(fixedToday) ? fixedToday : LocalToday(); }

void TitleMenuManager::OnPlayerSelect() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "PLAYER_SELECT_MENU");
    Left();
}

void TitleMenuManager::OnMakeRoute() {
    if (!choice_flow::Usable(gameObject())) return;
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "YOUR_ROUTES_MENU");
    Left();
}

TitleMenuManager& TitleMenuManager::Build(engine::Runtime& rt, engine::GameObject& menus) {
    // The page showing first, unless the command line asked for a climb straight away.
    const LaunchData& launch = rt.Asset<LaunchData>("LaunchData");
    const bool launched = !launch.routeID.empty() || launch.daily;
    engine::GameObject& page = MakePage(rt, menus, "TITLE_MENU", !launched);
    auto& title = page.AddComponent<TitleMenuManager>();

    // The game's name; eleven quick taps on it open every area.
    engine::Text& logo = MakeText(rt, page, "Logo", "TOPOUT", kLogoSize, {0.5f, 0.2f}, {1040, 300});
    logo.bold = true;
    Hittable(logo.gameObject());
    auto& cheatButton = logo.gameObject().AddComponent<engine::Button>();
    auto& cheat = logo.gameObject().AddComponent<UnlockCheat>();
    engine::Ref<UnlockCheat> cheatRef = cheat.refAs<UnlockCheat>();
    cheatButton.onClick.push_back([cheatRef] {
        UnlockCheat* c = cheatRef.Get();
        if (!c) return;
        // The press that unlocks (UnlockAll announces nothing): the pages show the new stars.
        const bool unlocking = c->counter >= 10;
        c->OnPress();
        if (unlocking) EventManager::TriggerEvent(EventManager::PROGRESS_UPDATE);
    });
    MakeText(rt, page, "Tagline", "A bouldering puzzle", kBody, {0.5f, 0.2f}, {1000, 80}, {0, 190});

    engine::Button& play = MakeButton(rt, page, "playButton", "Play", {0.5f, 0.7f}, kMainButton);
    play.defaultAction = true;
    if (auto* face = play.gameObject().GetComponent<engine::ButtonGraphic>()) face->fontSize = kHeading;
    title.playButton = &play;
    title.playerSelectBtn =
        &MakeButton(rt, page, "playerSelectBtn", "Choose climber", {0.5f, 0.7f}, kSecondButton, {0, 190});
    // Above Play, over the sea: the day's route for everyone, the tutorial done or not.
    title.fixedToday = launch.today;
    title.dailyBtn = &MakeButton(rt, page, "dailyBtn", daily_climb::ButtonText(title.Today()), {0.5f, 0.7f},
                                 kSecondButton, {0, -175});
    // Above the day's route: the player's own routes, made in the editor and shared by a code.
    title.makeRouteBtn =
        &MakeButton(rt, page, "makeRouteBtn", "Make a route", {0.5f, 0.7f}, kSecondButton, {0, -335});
    // A desktop player expects a way out; handhelds and the browser close the game themselves.
    if (rt.input.deviceKind == engine::DeviceKind::Desktop && rt.device().canQuit) {
        engine::Button& quit = MakeButton(rt, page, "quitBtn", "Quit", {0.5f, 0.7f}, kQuitButton, {0, 340});
        quit.cancelAction = quit.cancelFocusesFirst = true;
        title.quitBtn = &quit;
    }
    // A phone on its side has no height for a stack under the logo: two columns above the hint,
    // Play and the climber on the left, the day's route and the player's own on the right.
    OnShortScreen(play.gameObject(), {0.5f, 1}, kMainButton, {-320, -360});
    OnShortScreen(title.playerSelectBtn->gameObject(), {0.5f, 1}, kSecondButton, {-320, -200});
    OnShortScreen(title.dailyBtn->gameObject(), {0.5f, 1}, kSecondButton, {320, -360});
    OnShortScreen(title.makeRouteBtn->gameObject(), {0.5f, 1}, kSecondButton, {320, -200});
    // For whoever waits on the title: it comes up after a few seconds and breathes.
    const char* hint = rt.input.deviceKind == engine::DeviceKind::Desktop ? "Click Play to climb" : "Tap Play to climb";
    MakeText(rt, page, "Hint", hint, kBody, {0.5f, 1}, {1000, 80}, {0, -110})
        .gameObject()
        .AddComponent<TextBlink>();
    return title;
}

void TitleMenuManager::OnQuit() {
    if (!choice_flow::Usable(gameObject())) return;
    engine::Log::Info("the player quit from the title");
    gameObject().runtime().RequestQuit();
}

} // namespace topout
