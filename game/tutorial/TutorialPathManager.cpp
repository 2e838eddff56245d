/*
 * Runs the guided climb as a small state machine over `paths`, with `currentPath` as its state. A
 * climb start launches a timed sequence that clears the old marks, holds input for a moment and
 * then presents the first path. From then on OnMoveFinished drives it: a move onto a cell of the
 * current path marks that cell, and the mark that completes the path makes IncrementPath present
 * the next one. Presenting means lighting the cells, limiting input to the path's body part, and
 * giving a text and a gesture hint.
 */
#include "game/tutorial/TutorialPathManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/rules/PlayerJumps.h"
#include "game/content/ClimbingData.h"
#include "game/core/EventManager.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/tutorial/TutorialControlsManager.h"
#include "game/tutorial/TutorialTextPrompt.h"
#include "game/tutorial/TutorialUIManager.h"

namespace topout {

namespace {

bool OnDesktop() { return engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Desktop; }

// The setting is stored as text, and when absent it counts as "False", which means touch control.
bool TouchControl() { return engine::Runtime::Current().settings().GetString("VirtualButtons", "False") == "False"; }

} // namespace

// Starts at once as well as subscribing, so enabling the component does not have to wait for the
// next START_CLIMB.
void TutorialPathManager::OnEnable() {
    StartTutorial("");
    EventManager::Subscribe(EventManager::START_CLIMB, this, &TutorialPathManager::StartTutorial);
}

void TutorialPathManager::OnDisable() {
    EventManager::UnSubscribe(EventManager::START_CLIMB, this, &TutorialPathManager::StartTutorial);
}

// The event's text is not used. The float argument below selects the other overload, the timed
// sequence, which is started only while the object is active in the hierarchy.
void TutorialPathManager::StartTutorial(const std::string&) {
    holdManager = gameObject().GetComponent<HoldOverlayManager>();
    controlsManager = gameObject().GetComponent<TutorialControlsManager>();
    uiManager = gameObject().GetComponent<TutorialUIManager>();
    tutText = gameObject().GetComponent<TutorialTextPrompt>();
    if (gameObject().activeInHierarchy()) StartSequence(StartTutorial(2.0f));
}

// Called with 2, it shows the first path after about 2.1 seconds: 0.1 before the old overlays are
// cleared, then 2 with input blocked.
engine::Co TutorialPathManager::StartTutorial(float time) {
    engine::Log::Info("startTut");
    co_await engine::WaitForSeconds(0.1f);
    if (holdManager) holdManager->DeactivateAll();
    currentPath = 0;
    engine::Log::Info("blocking for " + std::to_string(time));
    if (controlsManager) controlsManager->BlockInput(2);
    ResetPaths();
    co_await engine::WaitForSeconds(time);
    engine::Log::Info("unblocking");
    // Lifts the block set before the wait. This comes ahead of the test for paths, so a route
    // without any gets its input back too.
    if (controlsManager) controlsManager->BlockInput(3);
    if (paths.empty()) co_return;
    const TutorialPath& first = paths[0];
    if (first.bodyPart == 0 || first.bodyPart == 1) {
        const bool feet = first.bodyPart == 1;
        if (holdManager) holdManager->AddPath(first.positionArray, feet ? feetColor : handColor, 0.5f);
        GestureHint(first.bodyPart);
        if (tutText) {
            const char* touchText = feet ? "Move feet on this side!" : "Move hands on this side!";
            const char* keysText = feet ? "Move the feet with W A S D!" : "Move the hands with the arrow keys!";
            tutText->ShowText(OnDesktop() ? keysText : touchText, feet ? 1 : 0);
        }
        // Follows the full unblocking above and narrows input to the first path's body part.
        BlockControls();
    }
    const std::string routeID = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : "";
    if (tutText && routeID == "count_your_steps") tutText->ShowText("Large holds give you more time!", 0);
    // The jump lesson teaches the jump once the stars have opened it; a player who came straight
    // to the route before then is told when it opens.
    if (tutText && routeID == "like_a_frog")
        tutText->ShowText(!PlayerJumpsOpen() ? JumpsOpenWords() + "."
                          : OnDesktop()      ? "Crouch to jump: hold Space, then press up!"
                                             : "Crouch to jump!",
                          0);
}

// Clears the marks only; the start sequence sets `currentPath` back itself.
void TutorialPathManager::ResetPaths() {
    for (TutorialPath& path : paths) path.Reset();
}

void TutorialPathManager::OnMoveFinished() {
    if (paths.empty() || !moveData) return;
    const engine::Vector2 pos{moveData->newPosition.x, moveData->newPosition.y};
    const int part = moveData->activeBodyPart;
    // A move that ends off the current path, or made with the other body part, changes nothing and
    // leaves the glow alone. The cells may be reached in any order.
    if (!HasPosition(pos, part)) return;
    SetPositionTrue(pos, part);
    if (holdManager) holdManager->DeactivateAtPosition(pos, 0.5f);
}

bool TutorialPathManager::HasPosition(engine::Vector2 pos, int bodyPart) const {
    if (currentPath < 0 || currentPath >= static_cast<int>(paths.size())) return false;
    const TutorialPath& path = paths[static_cast<size_t>(currentPath)];
    return path.bodyPart == bodyPart && path.HasPosition(pos);
}

// A passed HasPosition also proves that `currentPath` is in range, so the index below needs no
// test of its own.
void TutorialPathManager::SetPositionTrue(engine::Vector2 pos, int bodyPart) {
    if (!HasPosition(pos, bodyPart)) return;
    TutorialPath& path = paths[static_cast<size_t>(currentPath)];
    path.SetPositionStatus(pos, true);
    if (path.IsComplete()) IncrementPath();
}

void TutorialPathManager::IncrementPath() {
    // The cast comes before the subtraction so that an empty list gives -1 instead of wrapping
    // round. With three paths the index stops at 2, and completing the last one brings no click or
    // new prompt.
    if (currentPath >= static_cast<int>(paths.size()) - 1) return;
    ++currentPath;
    const TutorialPath& next = paths[static_cast<size_t>(currentPath)];
    if (holdManager) holdManager->AddPath(next.positionArray, next.bodyPart == 0 ? handColor : feetColor, 0.5f);
    // Has to follow the increment, since BlockControls reads the body part from `currentPath`.
    BlockControls();
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Click);
    const std::string text = PromptOf(next);
    // A text of fewer than two characters is not shown. The body part doubles as the side: 1, the
    // feet, is the left prompt and 0, the hands, the right.
    if (tutText && text.size() > 1) tutText->StartSequence(tutText->FadeText(text, 2, next.bodyPart));
    if (next.bodyPart == 0 || next.bodyPart == 1) GestureHint(next.bodyPart);
}

void TutorialPathManager::BlockControls() {
    if (!controlsManager || !controlsManager->isActiveAndEnabled()) return;
    engine::Log::Info("Blocking");
    // Lifts the previous path's block before setting the new one. A feet path (1) then blocks 0,
    // the hands, and a hands path (0) blocks 1, the feet.
    controlsManager->BlockInput(3);
    if (currentPath < 0 || currentPath >= static_cast<int>(paths.size())) return;
    const int part = paths[static_cast<size_t>(currentPath)].bodyPart;
    if (part == 1) controlsManager->BlockInput(0);
    if (part == 0) controlsManager->BlockInput(1);
}

void TutorialPathManager::GestureHint(int bodyPart) {
    if (!uiManager) return;
    // The side that steers the path's body part flashes, should the player look elsewhere.
    uiManager->FlashIndicator(bodyPart);
    const bool feet = bodyPart == 1;
    // This choice follows the button setting, while the prompt's words follow the device: a phone
    // with virtual buttons on gets the button picture together with the touch wording.
    if (TouchControl())
        uiManager->PlayUIAnimation("move", feet ? "MoveFeet" : "MoveHands");
    else
        uiManager->LoadImagePrompt(feet ? "moveFeetButton" : "moveHandsButton");
}

// Needs no fallback for a missing keyboard text, because reading the path already filled
// `keysPrompt` with the ordinary prompt.
std::string TutorialPathManager::PromptOf(const TutorialPath& path) {
    return OnDesktop() ? path.keysPrompt : path.textPrompt;
}

} // namespace topout
