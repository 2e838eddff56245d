/*
 * Runs the recording of a climb and decides which of three sets of figures is seen: the climber,
 * its replay or the ghost. A route's start resets the recorder and loads the ghost, each move goes
 * to the recorder, and a top hands the finished steps to the replay store. ShowReplay blocks the
 * live climber's moves and takes over the camera, so the block has to be lifted again by
 * CloseReplay or OnDestroy. A played file goes through the same recorder and the same ShowReplay.
 * Update works out all opacities anew each frame from isShowing and hasGhost, so the other methods
 * only set those flags.
 */
#include "game/replay/ReplayDirector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/camera/CameraFollower.h"
#include "game/climbing/MoveCounterData.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentRecords.h"
#include "game/core/EventManager.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayStore.h"
#include "game/replay/Replayer.h"

#include <algorithm>

namespace topout {

namespace {

void SetOpacity(const std::vector<ClimberFigure*>& figures, float opacity) {
    for (ClimberFigure* figure : figures) figure->opacity = opacity;
}

} // namespace

ReplayDirector* ReplayDirector::Active() { return engine::Runtime::Current().FindObjectOfType<ReplayDirector>(); }

void ReplayDirector::OnStartRoute() {
    if (!recorder) return;
    // A restart ends the replay on the wall; the new climb keeps what its start allowed.
    if (isShowing) {
        recorder->StopReplay();
        isShowing = false;
        ShowOwnDisplays(false);
        // ShowReplay turned this off to frame the replay climber; CloseReplay leaves it off, and
        // the next start of a route gives the camera back.
        if (follower) follower->followPlayer = true;
    }
    recorder->ClearReplay();
    recorder->FirstMove();
    recorder->SetRecording(true);
    LoadGhost();
    // A played file starts again with the climb.
    if (playingFile) StartFile();
}

void ReplayDirector::OnMoveMade() {
    if (!recorder) return;
    // The recorder takes the move before its steps are counted, since the ghost waits for a second
    // step: the first is the rest before any move. ghostStarted keeps StartReplay's own answer, so
    // a start that fails is tried again on the next move.
    recorder->OnMoveMade();
    // The ghost sets off with the climber's first move.
    if (hasGhost && !ghostStarted && recorder->replayMoves.size() >= 2) ghostStarted = ghost->StartReplay();
}

void ReplayDirector::OnComplete() { StartSequence(KeepBest()); }

engine::Co ReplayDirector::KeepBest() {
    // The top's own step is recorded at the end of the frame its animation starts in.
    co_await engine::NextFrame();
    // Checked after the wait, not before it, because the route may have changed during the frame
    // in between.
    if (!recorder || !climbingData || !climbingData->routeRuntime) co_return;
    recorder->SetRecording(false);
    if (climbingData->practiceRun || recorder->replayMoves.size() < 2) co_return;
    ReplayFile climb;
    climb.routeID = climbingData->routeRuntime->routeID;
    climb.content = RouteFingerprint(*climbingData->routeRuntime);
    climb.moves = counter ? counter->moves : 0;
    // The last step's timeDelta stands for the whole climb; the steps are not summed.
    climb.time = recorder->replayMoves.back().timeDelta;
    climb.steps = recorder->replayMoves;
    replay_store::KeepIfBetter(climb);
}

// Gathers what ReplayFitsRoute needs from the scene. That function would accept a replay on its
// cells alone when the grid or stances are missing, so their absence is refused here first. With
// no animator each animation name counts as unknown, which also refuses the replay.
bool ReplayDirector::Fits(const ReplayFile& replay, std::string& error) const {
    if (!climbingData || !climbingData->routeRuntime) {
        error = "no route is being played";
        return false;
    }
    const engine::Animator* states = recorder ? recorder->animator : nullptr;
    ReplayCheck check;
    check.grid = gridData;
    check.stances = positionData ? &positionData->validSecondaryRelatives : nullptr;
    check.knownAnimation = [states](const std::string& name) { return states && states->HasState(name); };
    if (!check.grid || !check.stances) {
        error = "no grid to check it on";
        return false;
    }
    return ReplayFitsRoute(replay, *climbingData->routeRuntime, check, error);
}

void ReplayDirector::LoadGhost() {
    // Both flags fall first, so whichever early return is taken leaves no ghost of the previous
    // route showing.
    hasGhost = ghostStarted = false;
    if (!ghost || !climbingData || !climbingData->routeRuntime) return;
    const RouteRuntime& route = *climbingData->routeRuntime;
    ReplayFile best;
    if (!replay_store::Load(replay_store::PathOf(route.routeID), best)) return;
    std::string error;
    if (!Fits(best, error)) {
        engine::Log::Info("the ghost of " + route.routeID + " does not fit the route: " + error);
        return;
    }
    ghost->ClearReplay();
    ghost->replayMoves = best.steps;
    // Puts the ghost in its first pose before it sets off. The front step exists because Fits
    // refuses fewer than two steps.
    ghost->ExecuteMove(best.steps.front(), 0);
    hasGhost = true;
    engine::Log::Info("ghost of " + route.routeID + ": " + std::to_string(best.moves) + " moves");
}

void ReplayDirector::Start() {
    ShowOwnDisplays(false);
    EventManager::Subscribe(EventManager::PAUSE_GAME, this, &ReplayDirector::OnPauseGame);
}

void ReplayDirector::OnPauseGame(const std::string& pause) {
    if (!isShowing || !recorder) return;
    // Any other text of the event lets the replay run on.
    if (pause == "PAUSE_GAME")
        recorder->Hold();
    else
        recorder->Resume();
}

void ReplayDirector::ShowCount() {
    if (counterText && recorder)
        counterText->text = "Moves: " + std::to_string(ReplayMovesAt(recorder->replayMoves, recorder->currentIndex));
}

void ReplayDirector::ShowOwnDisplays(bool on) {
    if (counterObject) counterObject->SetActive(on);
    if (timerObject) timerObject->SetActive(on);
}

bool ReplayDirector::ShowReplay() {
    // StartReplay has to succeed before anything else is touched, so that a false return leaves
    // display, camera and moves as they were.
    if (!recorder || !recorder->StartReplay()) return false;
    isShowing = true;
    ShowOwnDisplays(true);
    ShowCount();
    // The hidden climber stays where it is while its replay is shown.
    heldMoves = recorder->moveData;
    if (heldMoves) heldMoves->Block(MoveBlock::Replay);
    if (follower) {
        // Stops the camera's running sequences, which could otherwise pull against the
        // FollowTarget call in Update.
        follower->StopAllSequences();
        follower->followPlayer = false;
    }
    return true;
}

void ReplayDirector::OnDestroy() {
    if (heldMoves) heldMoves->Unblock(MoveBlock::Replay);
}

void ReplayDirector::CloseReplay() {
    if (!isShowing) return;
    recorder->StopReplay();
    if (heldMoves) heldMoves->Unblock(MoveBlock::Replay);
    // Forgotten once unblocked, so OnDestroy does not lift the block a second time.
    heldMoves = nullptr;
    isShowing = false;
    ShowOwnDisplays(false);
}

bool ReplayDirector::PlayFile(const ReplayFile& replay, std::string& error) {
    if (!recorder || !Fits(replay, error)) return false;
    // Replaced only after the check, so a refused file leaves the one already playing in place.
    // The copy is needed because each restart clears the recorder's own steps.
    fileSteps = replay.steps;
    playingFile = true;
    StartFile();
    return isShowing;
}

// Uses the recorder unchecked: both callers have made sure of it.
void ReplayDirector::StartFile() {
    recorder->ClearReplay();
    recorder->replayMoves = fileSteps;
    loggedStep = 0;
    fileEndedAt = -1;
    // Its steps are logged from the next frame on, as they are shown.
    ShowReplay();
}

void ReplayDirector::LogFileSteps() {
    const int last = static_cast<int>(fileSteps.size()) - 1;
    const int shown = std::min(recorder->currentIndex, last);
    // Catches up on steps passed within one frame: with loggedStep at 2 and the replay at 5, steps
    // 3, 4 and 5 are logged. Step 0, the rest, is never logged.
    while (loggedStep < shown) {
        ++loggedStep;
        engine::Log::Info("replay step " + std::to_string(loggedStep) + ": " +
                          DescribeReplayStep(fileSteps[static_cast<size_t>(loggedStep)]));
    }
    // A replay held on its last step has not ended yet. The time is taken once and stays until
    // StartFile sets it back to -1.
    if (fileEndedAt < 0 && loggedStep == last && !recorder->replaying && !recorder->held())
        fileEndedAt = static_cast<float>(engine::Runtime::Current().time().time);
}

float ReplayDirector::SecondsSinceFileEnded() const {
    if (fileEndedAt < 0) return -1;
    return static_cast<float>(engine::Runtime::Current().time().time) - fileEndedAt;
}

void ReplayDirector::Update() {
    if (isShowing && follower && recorder && recorder->player)
        follower->FollowTarget(recorder->player->transform().position());
    if (isShowing) ShowCount();
    if (isShowing && playingFile) LogFileSteps();
    SetOpacity(replayFigures, isShowing ? 1 : 0);
    SetOpacity(liveFigures, isShowing ? 0 : 1);
    // The setting is read each frame, so switching the ghost on or off shows during the climb.
    const bool ghostOn =
        hasGhost && !isShowing && engine::Runtime::Current().settings().GetString(kGhostKey, "True") == "True";
    SetOpacity(ghostFigures, ghostOn ? kGhostOpacity : 0);
}

} // namespace topout
