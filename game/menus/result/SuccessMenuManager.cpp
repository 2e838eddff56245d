/*
 * Tells the result of a finished climb on a card, from which the player can watch it again, retry,
 * go on or leave. ROUTE_SELECTED stores the status and best moves held before the climb;
 * ROUTE_COMPLETE fills the card and, unless it was a practice run, starts a delayed coroutine that
 * types the status, counts the numbers up and fills the stars, marking what differs from the
 * stored values. The card and the replay bar are two canvas groups that ShowReplay and CloseReplay
 * swap. Build makes the page and sets the pointers the other methods use.
 */
#include "game/menus/result/SuccessMenuManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveCounterData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/Assist.h"
#include "game/core/EventManager.h"
#include "game/menus/MenuKit.h"
#include "game/menus/WideLayout.h"
#include "game/menus/overlay/TextBlink.h"
#include "game/menus/overlay/TextFit.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/Replayer.h"

#include <algorithm>

namespace topout {

using namespace menu_kit;
using namespace menu_kit::result_look;

namespace {

// A star that fills grows out of itself and settles.
constexpr float kStarPop = 1.35f;
constexpr float kStarPopTime = 0.25f;

// A text that was not set is skipped, so callers need no check of their own.
void Say(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void Sound(GameSound sound) { EventManager::TriggerEvent(EventManager::PLAY_SOUND, sound); }

} // namespace

void SuccessMenuManager::Awake() {
    EventManager::Subscribe(EventManager::ROUTE_SELECTED, this, &SuccessMenuManager::OnRouteSelected);
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &SuccessMenuManager::OnRouteComplete);
}

void SuccessMenuManager::Start() {
    if (menuBtn) menuBtn->onClick.push_back([this] { BackToMenu(); });
    if (restartBtn) restartBtn->onClick.push_back([this] { Restart(); });
    if (nextBtn) nextBtn->onClick.push_back([this] { Next(); });
    if (replayBtn) replayBtn->onClick.push_back([this] { ShowReplay(); });
    if (replayCloseBtn) replayCloseBtn->onClick.push_back([this] { CloseReplay(); });
    // Turns a Replayer method into a click handler. The director is looked up at each click and
    // not captured, so the handler acts on whichever replay is active then, and does nothing while
    // none is showing.
    auto onRecorder = [](void (Replayer::*step)()) {
        return [step] {
            if (ReplayDirector* replays = ReplayDirector::Active(); replays && replays->showing())
                (replays->recorder->*step)();
        };
    };
    if (replayPrevBtn) replayPrevBtn->onClick.push_back(onRecorder(&Replayer::Prev));
    if (replayNextBtn) replayNextBtn->onClick.push_back(onRecorder(&Replayer::Next));
    // The pause button plays again once paused, and shows which it does.
    if (replayPauseBtn)
        replayPauseBtn->onClick.push_back([this] {
            ReplayDirector* replays = ReplayDirector::Active();
            if (!replays || !replays->showing()) return;
            if (replays->recorder->playing())
                replays->recorder->Pause();
            else
                replays->recorder->Play();
            ShowReplayControls();
        });
    if (replaySpeedBtn)
        replaySpeedBtn->onClick.push_back([this] {
            ReplayDirector* replays = ReplayDirector::Active();
            if (!replays || !replays->showing()) return;
            const float speed = replays->recorder->playbackSpeed();
            // Doubles up to 4 and then starts over: 1, 2, 4, 1.
            replays->recorder->SetPlaybackSpeed(speed >= 4 ? 1 : speed * 2);
            ShowReplayControls();
        });
}

void SuccessMenuManager::Update() {
    // The bar's interactable flag stands for "a replay is open". Prev and Next do not refresh the
    // labels themselves, so a change they cause in the playing state is picked up here on the next
    // frame.
    if (replayGroup && replayGroup->interactable) ShowReplayControls();
}

void SuccessMenuManager::ShowReplayControls() {
    const ReplayDirector* replays = ReplayDirector::Active();
    if (!replays || !replays->recorder) return;
    auto label = [](engine::Button* button, const std::string& text) {
        if (auto* look = button ? button->gameObject().GetComponent<engine::ButtonGraphic>() : nullptr)
            look->label = text;
    };
    // The label names what a click will do: the pause sign while playing, "Play" while paused.
    label(replayPauseBtn, replays->recorder->playing() ? "||" : "Play");
    // The cast drops the fraction so that 2.0 reads "x2"; the speeds the button steps through from
    // 1 are whole numbers.
    const int speed = static_cast<int>(replays->recorder->playbackSpeed());
    label(replaySpeedBtn, "x" + std::to_string(speed));
}

void SuccessMenuManager::ShowReplay() {
    ReplayDirector* replays = ReplayDirector::Active();
    // The director may refuse, and then the page stays exactly as it is; nothing is hidden before
    // it has agreed.
    if (!replays || !replays->ShowReplay()) return;
    engine::Log::Info("replay of the climb");
    // Lent to the recorder while the replay is open; CloseReplay takes it back.
    replays->recorder->moveCounterTxt = replayStepText;
    if (resultGroup) HideCanvasGroup(*resultGroup);
    // The button and the key hint are children of the page and not of the card, so hiding the
    // card's group does not cover them.
    if (replayBtn) replayBtn->gameObject().SetActive(false);
    if (keyHint) keyHint->SetActive(false);
    if (replayGroup) ShowCanvasGroup(*replayGroup);
}

void SuccessMenuManager::CloseReplay() {
    // The recorder is still used after the director has closed the replay, so closing must not
    // destroy it. Without an active director the card and its buttons come back all the same.
    if (ReplayDirector* replays = ReplayDirector::Active()) {
        replays->CloseReplay();
        replays->recorder->moveCounterTxt = nullptr;
    }
    if (replayGroup) HideCanvasGroup(*replayGroup);
    if (resultGroup) ShowCanvasGroup(*resultGroup);
    if (replayBtn) replayBtn->gameObject().SetActive(true);
    if (keyHint) keyHint->SetActive(true);
}

void SuccessMenuManager::OnRouteSelected(const std::string& routeID) {
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (!route) return;
    if (climbingData) climbingData->nextRouteName = route->routeID;
    // Both values have to be read before the climb is recorded: OnRouteComplete compares against
    // them to decide what is new. For a route the catalogue does not know, the method has already
    // returned and the earlier pair stands.
    oldStatusText = ProgressManager::RouteStatusText(routeID);
    oldBestMoves = ProgressManager::GetMoves(routeID);
}

void SuccessMenuManager::OnRouteComplete(const std::string& routeID) {
    // A replay left open on an earlier visit gives the card back.
    if (replayGroup && replayGroup->interactable) CloseReplay();
    Sound(GameSound::ClickAlt);
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (!route) {
        engine::Log::Warning("SuccessMenuManager: no route " + routeID + " in the catalogue");
        return;
    }
    if (climbingData) climbingData->nextRouteName = route->routeID;
    Say(nameTextMesh, "You topped " + route->displayName + "!");
    ShowStreak(routeID);
    // Fitted from the full heading size each time, so a long name that shrank the text on one
    // visit does not leave a short one small on the next; half the size is the floor.
    if (nameTextMesh) FitTextToWidth(*nameTextMesh, nameTextSize, nameTextSize / 2);
    const std::string newStatus = ProgressManager::RouteStatusText(routeID);
    // Dashes hold the places until the numbers are counted up, and after a practice run they stay.
    Say(movesTextMesh, "-");
    Say(highscoreTextMesh, "-");
    const int stars = ProgressManager::GetStars(routeID);
    for (size_t i = 0; i < starObjects.size(); ++i) {
        // Goals and stars are paired by index; a route with fewer goals than there are stars shows
        // a dash under the rest. Emptying each star clears what the last result filled.
        if (i < starThreshTextMeshes.size())
            Say(starThreshTextMeshes[i], i < route->moveGoals.size() ? std::to_string(route->moveGoals[i]) : "-");
        ShowStar(i, false);
    }
    const bool practice = climbingData && climbingData->practiceRun;
    // A practice run leaves this line blank even when it was assisted, since the status already
    // says what kind of run it was.
    Say(assistedText, !practice && climbingData && climbingData->assistedRun ? kAssistedLine : "");
    if (practice) {
        Say(statusTextMesh, "Practice Mode");
        return;
    }
    Say(statusTextMesh, "");
    // The player's own route keeps no record: the climb alone is told, its stars by its goals.
    if (ContentManager::IsFreeClimb(routeID)) {
        const int moves = moveData ? moveData->moves : 0;
        // A star is earned for each goal the climb did not exceed: with goals of 20, 15 and 10, a
        // climb of 14 moves meets 20 and 15 and earns two.
        const int earned = static_cast<int>(
            std::count_if(route->moveGoals.begin(), route->moveGoals.end(), [&](int goal) { return goal >= moves; }));
        engine::DelayedCall(*this, kStatsDelay, [this, moves, earned] {
            // The climb's own count is passed as the best as well, and both "new" flags are false,
            // as there is no earlier result to compare with.
            if (gameObject().activeInHierarchy()) StartSequence(StatsAnimation("Free climb", false, moves, moves, false, earned));
        }).Unscaled();
        return;
    }
    // The call is tied to this component, which lets KillTweens in Next cancel it while it waits.
    // Status and stars are captured as they were on completion; the move counts are read when the
    // telling starts.
    engine::DelayedCall(*this, kStatsDelay, [this, routeID, newStatus, stars] {
        // A page switched off since (a climb begun from it) has nothing to tell.
        if (!gameObject().activeInHierarchy()) return;
        const int moves = moveData ? moveData->moves : 0;
        const int best = ProgressManager::GetMoves(routeID);
        // A best is new only when strictly lower: 14 against an old 14 gets no mark. A route
        // without a best result reads 99999, so a first climb of 14 moves does.
        StartSequence(StatsAnimation(newStatus, newStatus != oldStatusText, moves, best, moves < oldBestMoves, stars));
    }).Unscaled();
}

// Tells the result in stages: status, moves, best, stars. The status is taken by value because the
// coroutine goes on after its caller has returned, when a reference to the caller's string would
// no longer hold.
engine::Co SuccessMenuManager::StatsAnimation(std::string status, bool statusNew, int moves, int movesBest,
                                              bool bestNew, int stars) {
    std::string shown;
    // A long status is typed faster so that its waits add up to no more than kTypeTime: 20
    // characters wait at most a twentieth of it each. An empty status must not reach the division.
    const float typeStep = status.empty() ? kTypeStep : std::min(kTypeStep, kTypeTime / static_cast<float>(status.size()));
    for (char c : status) {
        shown += c;
        Say(statusTextMesh, shown);
        co_await engine::WaitForSecondsRealtime(typeStep);
    }
    co_await engine::WaitForSecondsRealtime(kStagePause);
    if (statusNew) {
        Say(statusTextMesh, status + kNewMark);
        Sound(GameSound::Click);
        co_await engine::WaitForSecondsRealtime(kStagePause);
    }
    co_await CountUp(movesTextMesh, moves);
    Sound(GameSound::Click);
    co_await engine::WaitForSecondsRealtime(kStagePause);
    co_await CountUp(highscoreTextMesh, movesBest);
    Sound(GameSound::Click);
    co_await engine::WaitForSecondsRealtime(kStagePause);
    if (bestNew) {
        Say(highscoreTextMesh, std::to_string(movesBest) + kNewMark);
        co_await engine::WaitForSecondsRealtime(kStagePause);
    }
    // Bounded by the stars on the card too, because ShowStar does not check its index.
    for (int i = 0; i < stars && static_cast<size_t>(i) < starObjects.size(); ++i) {
        ShowStar(static_cast<size_t>(i), true);
        Sound(GameSound::Click);
        co_await engine::WaitForSecondsRealtime(kStarStep);
    }
}

// One number every kCountStep of real time, or faster for a long climb so the count ends within
// kCountTime, however long the frames: a step shorter than a frame would otherwise round up to a
// whole frame and slow the count down.
engine::Co SuccessMenuManager::CountUp(engine::Text* text, int total) {
    const double start = engine::Runtime::Current().time().unscaledTime;
    // The guard keeps a total of 0 out of the division; the loop below then never runs and the
    // text keeps its dash.
    const double step = total > 0 ? std::min<double>(kCountStep, kCountTime / total) : kCountStep;
    double elapsed = 0;
    for (int n = 0; n < total;) {
        // The number comes from the time passed and not from the frames counted. With a step of
        // 0.05, 0.12 seconds give 1 + 2 = 3, so a slow frame skips numbers instead of delaying the
        // end. The cap makes the last number shown exactly the total.
        n = std::min(total, 1 + static_cast<int>(elapsed / step));
        Say(text, std::to_string(n));
        co_await engine::NextFrame{};
        elapsed = engine::Runtime::Current().time().unscaledTime - start;
    }
}

// The index must lie within starObjects; both callers loop inside its size. Emptying a star takes
// effect at once, and only filling is animated.
void SuccessMenuManager::ShowStar(size_t index, bool filled) {
    engine::Image* star = starObjects[index];
    if (!star) return;
    star->color = filled ? starFilled : starEmpty;
    auto* rect = star->gameObject().GetComponent<engine::RectTransform>();
    // Reduced motion: a star earned fills without its pop.
    if (!filled || !rect || assist::ReducedMotion()) return;
    // The resting size, read before the tween changes it. A star of 210 starts at 1.35 times that,
    // 283.5, and the factor ends at 1, which restores the size; OutBack dips a little past the end
    // before it settles.
    const engine::Vector2 size = rect->sizeDelta;
    engine::TweenFloat(*star, kStarPop, 1, kStarPopTime, [rect, size](float k) { rect->sizeDelta = size * k; },
                       engine::Ease::OutBack)
        .Unscaled();
}

void SuccessMenuManager::ShowStreak(const std::string& routeID) {
    DailyDate day;
    bool jumps = false;
    // ParseDailyRouteId fills day, which is used below only when this is true; jumps is there
    // because the call asks for it.
    const bool daily = ContentManager::IsDailyRoute(routeID) && ParseDailyRouteId(routeID, day, jumps);
    if (captionText) captionText->gameObject().SetActive(!daily);
    if (!daily) {
        Say(streakText, "");
        return;
    }
    // A practice run records nothing, so the streak stands as it was.
    const int streak = ProgressManager::DailyStreak(day);
    // Without a running streak the line names the day of the route instead. One day has its own
    // wording, and a streak of 3 reads "DAILY STREAK: 3 DAYS IN A ROW".
    Say(streakText, streak <= 0   ? "DAILY ROUTE OF " + ShortDateText(day)
                    : streak == 1 ? "DAILY STREAK: 1 DAY"
                                  : "DAILY STREAK: " + std::to_string(streak) + " DAYS IN A ROW");
}

// False means that the route's file could not be confirmed and nothing was started. Restart and
// Next leave the page only on true, so the player is not left without one.
bool SuccessMenuManager::StartClimb(const std::string& routeID) {
    if (!ContentManager::ConfirmRouteFile(routeID)) return false;
    RaiseStartSequence(routeID);
    return true;
}

void SuccessMenuManager::BackToMenu() {
    const std::string current = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : "";
    // A climb outside the catalogue goes back where it was chosen.
    const auto* outside = ContentManager::GetOutsideClimb(current);
    // An outside climb names its own page to go back to. Otherwise the location page is offered
    // only once the tutorial is done, and until then the way back is the title.
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED,
                               outside                           ? outside->backPage
                               : ProgressManager::TutorialDone() ? "LOCATION_MENU"
                                                                 : "TITLE_MENU");
    Left();
}

void SuccessMenuManager::Restart() {
    if (!climbingData || !climbingData->routeRuntime) return;
    if (StartClimb(climbingData->routeRuntime->routeID)) Left();
}

void SuccessMenuManager::Next() {
    // Stops a telling that is already running, so it does not go on typing and sounding while the
    // next climb begins.
    StopAllSequences();
    // The telling of the result, if it has not begun yet, is called off with it.
    engine::KillTweens(*this);
    const std::string current = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : "";
    // A climb outside the catalogue has no next route: the page it names instead.
    const auto* outside = ContentManager::GetOutsideClimb(current);
    const RouteMetadata* next = outside ? nullptr : ContentManager::GetNextRoute(current);
    if (outside) {
        const std::string page = outside->nextPage; // a handler may set another climb
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, page);
    } else if (!next) {
        // After the last route there is nothing to start, so the choice of locations opens.
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
    } else if (!StartClimb(next->routeID)) {
        return;
    }
    Left();
}

SuccessMenuManager& SuccessMenuManager::Build(engine::Runtime& rt, engine::GameObject& menus) {
    engine::GameObject& page = MakePage(rt, menus, SuccessMenuManager::kMenuName);
    auto& success = page.AddComponent<SuccessMenuManager>();
    success.climbingData = &rt.Asset<ClimbingData>("ClimbingData");
    success.moveData = &rt.Asset<MoveCounterData>("MoveCounterData");
    // The same size the name text is made with below; OnRouteComplete uses it as the upper limit
    // when fitting.
    success.nameTextSize = kHeading;
    success.starFilled = kStarGold;
    success.starEmpty = kStarHollow;

    engine::GameObject& card = MakePanel(rt, page, "ResultCard", {0.5f, 0.5f}, {940, 1340}, {0, -30});
    success.captionText = &Aligned(MakeText(rt, card, "Caption", "ROUTE COMPLETE", kSmall, {0.5f, 0}, {860, 50}, {0, 56}),
                                   engine::TextAnchor::MiddleCenter, kStarGold);
    success.captionText->bold = true;
    // Sits in exactly the caption's place. ShowStreak hides the caption when this line has text
    // and empties this line otherwise, so the two never overlap.
    success.streakText = &Aligned(MakeText(rt, card, "streakText", "", kSmall, {0.5f, 0}, {860, 50}, {0, 56}),
                                  engine::TextAnchor::MiddleCenter, kStarGold);
    success.streakText->bold = true;
    success.nameTextMesh = &MakeText(rt, card, "nameTextMesh", "", kHeading, {0.5f, 0}, {900, 100}, {0, 116});
    success.nameTextMesh->bold = true;

    // Three stars, the move goal that earns each under it.
    for (int i = 0; i < 3; ++i) {
        // The stars stand at -270, 0 and 270, which leaves 60 between stars 210 wide. Offsets grow
        // downwards here, so the lift of -24 raises the middle one.
        const float x = static_cast<float>(i - 1) * 270;
        const float lift = i == 1 ? -24.0f : 0.0f;
        engine::Image& star = MakeImage(rt, card, "Star" + std::to_string(i), engine::Image::Shape::Star, kStarHollow,
                                        {0.5f, 0}, {210, 210}, {x, 270 + lift});
        star.dropShadow = true;
        success.starObjects.push_back(&star);
        engine::Text& goal = MakeText(rt, card, "StarGoal" + std::to_string(i), "-", kBody, {0.5f, 0}, {220, 60},
                                      {x, 500});
        goal.bold = true;
        // Pushed in step with starObjects, since a star and its goal are matched by index.
        success.starThreshTextMeshes.push_back(&goal);
    }
    Aligned(MakeText(rt, card, "GoalCaption", "moves or fewer for each star", kSmall, {0.5f, 0}, {860, 50},
                     {0, 562}),
            engine::TextAnchor::MiddleCenter, kSoftText);

    success.assistedText = &Aligned(MakeText(rt, card, "assistedText", "", kSmall, {0.5f, 0}, {860, 44}, {0, 612}),
                                    engine::TextAnchor::MiddleCenter, kSoftText);

    // Status, moves and best: a label on the left, the value told on the right.
    const char* labels[] = {"Status", "Moves", "Best"};
    // Addresses of the member pointers, so that the loop can fill the members in; the order has to
    // match the labels.
    engine::Text** values[] = {&success.statusTextMesh, &success.movesTextMesh, &success.highscoreTextMesh};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 660, 772 and 884; at 96 high they leave gaps of 16.
        const float y = 660 + static_cast<float>(i) * 112;
        MakeImage(rt, card, std::string(labels[i]) + "Row", engine::Image::Shape::RoundedRectangle, kRowBack,
                  {0.5f, 0}, {840, 96}, {0, y});
        Aligned(MakeText(rt, card, std::string(labels[i]) + "Label", labels[i], kBody, {0.5f, 0}, {360, 96},
                         {-220, y}),
                engine::TextAnchor::MiddleLeft, kSoftText);
        engine::Text& value = MakeText(rt, card, i == 0 ? "statusTextMesh" : i == 1 ? "movesTextMesh" : "highscoreTextMesh",
                                       "-", kBody, {0.5f, 0}, {440, 96}, {180, y});
        Aligned(value, engine::TextAnchor::MiddleRight).bold = true;
        *values[i] = &value;
    }

    engine::Button& next = MakeButton(rt, card, "nextBtn", "Next route", {0.5f, 1}, {840, 140}, {0, -200});
    next.defaultAction = true;
    MakePrimary(next);
    success.nextBtn = &next;
    // Menu and Retry, 408 wide at -216 and 216, leave 24 between them and together span the 840 of
    // the button above.
    success.menuBtn = &MakeButton(rt, card, "menuBtn", "Menu", {0.5f, 1}, {408, kTouch}, {-216, -50});
    success.menuBtn->cancelAction = true;
    success.restartBtn = &MakeButton(rt, card, "restartBtn", "Retry", {0.5f, 1}, {408, kTouch}, {216, -50});

    // Watching the climb again: the card steps aside for a bar of replay controls.
    success.resultGroup = card.GetComponent<engine::CanvasGroup>();
    // Above the card, in the sky: the climber stands on the wall's top below it.
    success.replayBtn = &MakeButton(rt, page, "replayBtn", "Watch replay", {0.5f, 0}, {600, kTouch}, {0, 48});
    engine::GameObject& bar = MakePanel(rt, page, "ReplayBar", {0.5f, 1}, {940, 200}, {0, -100});
    auto& barGroup = *bar.GetComponent<engine::CanvasGroup>();
    barGroup.alpha = 0;
    // The bar starts closed. The flag matters beyond clicks: Update and OnRouteComplete read it to
    // tell whether a replay is open.
    barGroup.interactable = barGroup.blocksRaycasts = false;
    success.replayGroup = &barGroup;
    Aligned(MakeText(rt, bar, "ReplayCaption", "REPLAY  STEP", kSmall, {0.5f, 0}, {420, 40}, {-60, 10}),
            engine::TextAnchor::MiddleRight, kStarGold)
        .bold = true;
    success.replayStepText = &Aligned(MakeText(rt, bar, "replayStepText", "0", kSmall, {0.5f, 0}, {200, 40}, {260, 10}),
                                      engine::TextAnchor::MiddleLeft, kStarGold);
    success.replayStepText->bold = true;
    // Five buttons of 170 at steps of 186 leave gaps of 16 and take up 914 of the bar's 940.
    const float step = 186;
    success.replayPrevBtn = &MakeButton(rt, bar, "replayPrevBtn", "<", {0.5f, 1}, {170, kTouch}, {-2 * step, -20});
    success.replayPauseBtn = &MakeButton(rt, bar, "replayPauseBtn", "||", {0.5f, 1}, {170, kTouch}, {-step, -20});
    success.replayNextBtn = &MakeButton(rt, bar, "replayNextBtn", ">", {0.5f, 1}, {170, kTouch}, {0, -20});
    success.replaySpeedBtn = &MakeButton(rt, bar, "replaySpeedBtn", "x1", {0.5f, 1}, {170, kTouch}, {step, -20});
    success.replayCloseBtn = &MakeButton(rt, bar, "replayCloseBtn", "Close", {0.5f, 1}, {170, kTouch}, {2 * step, -20});
    // Menu on the card is a cancel action as well; the two belong to groups that are shown in
    // turn, the card's and the bar's.
    success.replayCloseBtn->cancelAction = true;

    // On a short screen the stars stand left of the result and its buttons.
    const engine::Vector2 shortCard{1880, 740};
    // The cut at 640 lies between the tops of the assisted line (612) and the first result row
    // (660); 1340 is the upright card's height.
    FoldOnShortScreen(card, shortCard, {{0, 640, 0, 0}, {640, 1340, 1, 600}});
    // The replay's button above it, as upright, clear of the climber at the top of the wall.
    OnShortScreen(card, {0.5f, 1}, shortCard, {0, -36});
    OnShortScreen(success.replayBtn->gameObject(), {0.5f, 0}, {600, kTouch}, {0, 36});
    // Beside the wall, in the corner, a little narrower: a short screen has no room under it.
    OnShortScreen(bar, {1, 1}, {830, 200}, {-24, -40});
    // A landscape window has room for it there too, clear of the wall's foot.
    if (auto* wide = bar.GetComponent<WideLayout>()) {
        // The bar keeps its upright size of 940 by 200 here and moves to the bottom right corner,
        // 40 in from both edges.
        wide->hasWide = true;
        wide->wideAnchor = {1, 1};
        wide->wideSize = {940, 200};
        wide->wideOffset = {-40, -40};
    }
    constexpr float kShortStep = 164;
    // Listed from left to right, because the loop places each by its index: -328, -164, 0, 164 and
    // 328. At 150 wide they cover 806 of the narrower bar's 830.
    engine::Button* replayButtons[] = {success.replayPrevBtn, success.replayPauseBtn, success.replayNextBtn,
                                       success.replaySpeedBtn, success.replayCloseBtn};
    for (int i = 0; i < 5; ++i)
        OnShortScreen(replayButtons[i]->gameObject(), {0.5f, 1}, {150, kTouch},
                      {static_cast<float>(i - 2) * kShortStep, -20});

    // A hint for the keyboard, once the result has been told, between the replay and the card.
    if (rt.input.deviceKind == engine::DeviceKind::Desktop) {
        // Made on a desktop only, so keyHint can be unset elsewhere and is checked before each
        // use.
        engine::GameObject& hint = Child(rt, &page, "KeyHint");
        success.keyHint = &hint;
        // The replay button starts at 48 and is kTouch high, so the hint begins 8 below it.
        hint.AddComponent<engine::RectTransform>().Pin({0.5f, 0}, {1000, 60}, {0, 56 + kTouch});
        hint.AddComponent<TextBlink>();
        Aligned(MakeText(rt, hint, "KeyHintText", "Press Return for the next route", kSmall, {0.5f, 0.5f}, {1000, 60}),
                engine::TextAnchor::MiddleCenter, kSoftText);
    }
    return success;
}

} // namespace topout
