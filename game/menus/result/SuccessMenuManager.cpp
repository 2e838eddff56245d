#include "game/menus/result/SuccessMenuManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveCounterData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/menus/overlay/TextFit.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/Replayer.h"

#include <algorithm>

namespace topout {

namespace {

// A star that fills grows out of itself and settles.
constexpr float kStarPop = 1.35f;
constexpr float kStarPopTime = 0.25f;

void Say(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void Sound(const char* name) { EventManager::TriggerEvent(EventManager::PLAY_SOUND, name); }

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
    auto onRecorder = [](void (Replayer::*step)()) {
        return [step] {
            if (ReplayDirector* replays = ReplayDirector::Active(); replays && replays->showing())
                (replays->recorder->*step)();
        };
    };
    if (replayPrevBtn) replayPrevBtn->onClick.push_back(onRecorder(&Replayer::Prev));
    if (replayNextBtn) replayNextBtn->onClick.push_back(onRecorder(&Replayer::Next));
    if (replayPauseBtn) replayPauseBtn->onClick.push_back(onRecorder(&Replayer::Pause));
}

void SuccessMenuManager::ShowReplay() {
    ReplayDirector* replays = ReplayDirector::Active();
    if (!replays || !replays->ShowReplay()) return;
    engine::Log::Info("replay of the climb");
    replays->recorder->moveCounterTxt = replayStepText;
    if (resultGroup) HideCanvasGroup(*resultGroup);
    if (replayBtn) replayBtn->gameObject().SetActive(false);
    if (keyHint) keyHint->SetActive(false);
    if (replayGroup) ShowCanvasGroup(*replayGroup);
}

void SuccessMenuManager::CloseReplay() {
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
    oldStatusText = ProgressManager::RouteStatusText(routeID);
    oldBestMoves = ProgressManager::GetMoves(routeID);
}

void SuccessMenuManager::OnRouteComplete(const std::string& routeID) {
    // A replay left open on an earlier visit gives the card back.
    if (replayGroup && replayGroup->interactable) CloseReplay();
    Sound("CLICK_ALT");
    const RouteMetadata* route = ContentManager::GetRoute(routeID);
    if (!route) {
        engine::Log::Warning("SuccessMenuManager: no route " + routeID + " in the catalogue");
        return;
    }
    if (climbingData) climbingData->nextRouteName = route->routeID;
    Say(nameTextMesh, "You topped " + route->displayName + "!");
    if (nameTextMesh) FitTextToWidth(*nameTextMesh, nameTextSize, nameTextSize / 2);
    const std::string newStatus = ProgressManager::RouteStatusText(routeID);
    Say(movesTextMesh, "-");
    Say(highscoreTextMesh, "-");
    const int stars = ProgressManager::GetStars(routeID);
    for (size_t i = 0; i < starObjects.size(); ++i) {
        if (i < starThreshTextMeshes.size())
            Say(starThreshTextMeshes[i], i < route->moveGoals.size() ? std::to_string(route->moveGoals[i]) : "-");
        ShowStar(i, false);
    }
    if (climbingData && climbingData->practiceRun) {
        Say(statusTextMesh, "Practice Mode");
        return;
    }
    Say(statusTextMesh, "");
    engine::DelayedCall(*this, kStatsDelay, [this, routeID, newStatus, stars] {
        // A page switched off since (a climb begun from it) has nothing to tell.
        if (!gameObject().activeInHierarchy()) return;
        const int moves = moveData ? moveData->moves : 0;
        const int best = ProgressManager::GetMoves(routeID);
        StartSequence(StatsAnimation(newStatus, newStatus != oldStatusText, moves, best, moves < oldBestMoves, stars));
    }).Unscaled();
}

engine::Co SuccessMenuManager::StatsAnimation(std::string status, bool statusNew, int moves, int movesBest,
                                              bool bestNew, int stars) {
    std::string shown;
    for (char c : status) {
        shown += c;
        Say(statusTextMesh, shown);
        co_await engine::WaitForSecondsRealtime(kTypeStep);
    }
    co_await engine::WaitForSecondsRealtime(kStagePause);
    if (statusNew) {
        Say(statusTextMesh, status + kNewMark);
        Sound("CLICK");
        co_await engine::WaitForSecondsRealtime(kStagePause);
    }
    co_await CountUp(movesTextMesh, moves);
    Sound("CLICK");
    co_await engine::WaitForSecondsRealtime(kStagePause);
    co_await CountUp(highscoreTextMesh, movesBest);
    Sound("CLICK");
    co_await engine::WaitForSecondsRealtime(kStagePause);
    if (bestNew) {
        Say(highscoreTextMesh, std::to_string(movesBest) + kNewMark);
        co_await engine::WaitForSecondsRealtime(kStagePause);
    }
    for (int i = 0; i < stars && static_cast<size_t>(i) < starObjects.size(); ++i) {
        ShowStar(static_cast<size_t>(i), true);
        Sound("CLICK");
        co_await engine::WaitForSecondsRealtime(kStagePause);
    }
}

// One number every kCountStep of real time, however long the frames: a step shorter than a
// frame would otherwise round up to a whole frame and slow the count down.
engine::Co SuccessMenuManager::CountUp(engine::Text* text, int total) {
    const double start = engine::Runtime::Current().time().unscaledTime;
    double elapsed = 0;
    for (int n = 0; n < total;) {
        n = std::min(total, 1 + static_cast<int>(elapsed / kCountStep));
        Say(text, std::to_string(n));
        co_await engine::NextFrame{};
        elapsed = engine::Runtime::Current().time().unscaledTime - start;
    }
}

void SuccessMenuManager::ShowStar(size_t index, bool filled) {
    engine::Image* star = starObjects[index];
    if (!star) return;
    star->color = filled ? starFilled : starEmpty;
    auto* rect = star->gameObject().GetComponent<engine::RectTransform>();
    if (!filled || !rect) return;
    const engine::Vector2 size = rect->sizeDelta;
    engine::TweenFloat(*star, kStarPop, 1, kStarPopTime, [rect, size](float k) { rect->sizeDelta = size * k; },
                       engine::Ease::OutBack)
        .Unscaled();
}

bool SuccessMenuManager::StartClimb(const std::string& routeID) {
    if (!ContentManager::ConfirmRouteFile(routeID)) return false;
    RaiseStartSequence(routeID);
    return true;
}

void SuccessMenuManager::BackToMenu() {
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED,
                               ProgressManager::TutorialDone() ? "LOCATION_MENU" : "TITLE_MENU");
    Leave();
}

void SuccessMenuManager::Restart() {
    if (!climbingData || !climbingData->routeRuntime) return;
    if (StartClimb(climbingData->routeRuntime->routeID)) Leave();
}

void SuccessMenuManager::Next() {
    StopAllSequences();
    // The telling of the result, if it has not begun yet, is called off with it.
    engine::KillTweens(*this);
    const std::string current = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : "";
    const RouteMetadata* next = ContentManager::GetNextRoute(current);
    if (!next) {
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "LOCATION_MENU");
    } else if (!StartClimb(next->routeID)) {
        return;
    }
    Leave();
}

} // namespace topout
