/*
 * Runs three lessons met on the climb: charging a jump, holds locked from some sides, and the hold
 * timer. Each waits for its moment, shows its words once through the text prompt, and keeps its
 * progress in flags such as `triggered`, so the order in which the handlers are called decides
 * what happens. The helpers are looked up on the lesson's own object when it is enabled and may be
 * absent, in which case that part is skipped.
 */
#include "game/tutorial/TutorialLessons.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/climbing/rules/PlayerJumps.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/tutorial/TutorialControlsManager.h"
#include "game/tutorial/TutorialTextPrompt.h"
#include "game/tutorial/TutorialUIManager.h"

namespace topout {

namespace {

bool OnDesktop() { return engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Desktop; }

// The tolerance is on the squared distance, so the points must agree to about 0.00001 of a cell,
// and z must be practically zero. A position between two cells matches neither.
bool SameCell(engine::Vector3 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy + a.z * a.z < 1e-10f;
}

void Say(TutorialTextPrompt* prompt, const std::string& text) {
    if (prompt) prompt->StartSequence(prompt->FadeText(text, 2, 0));
}

} // namespace

void TutorialJumpManager::OnEnable() {
    controlsManager = gameObject().GetComponent<TutorialControlsManager>();
    textManager = gameObject().GetComponent<TutorialTextPrompt>();
    uiManager = gameObject().GetComponent<TutorialUIManager>();
}

// Starts the jump lesson on reaching its hold, once. While the jumps are closed it returns without
// setting `triggered`, so a later move that finds the climber there can still start it.
void TutorialJumpManager::OnMove() {
    // Nothing to charge while the player's stars fall short of the jumps: the climb's refusals
    // say when they open.
    const bool jumpsClosed = JumpsOpenAtStars() >= 0 && !PlayerJumpsOpen();
    if (triggered || !position || !SameCell(position->GetPosition(0), jumpTrigger) || jumpsClosed) return;
    // The words go by the device, the picture below by the on-screen buttons setting, so the two
    // are chosen separately.
    Say(textManager, OnDesktop() ? "HOLD Space, then PRESS an arrow." : "PRESS left and MOVE right.");
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Click);
    if (uiManager) {
        if (engine::Runtime::Current().settings().GetString("VirtualButtons", "False") == "False")
            uiManager->PlayUIAnimation("jump", "LoopCharge");
        else
            uiManager->LoadImagePrompt("jump");
    }
    if (jumpTutorialTriggerEvent) jumpTutorialTriggerEvent->Raise();
    // From here on OnJumpCharged and OnJump respond; before it both return at once.
    triggered = true;
}

void TutorialJumpManager::TriggerHint() {
    // Code 3 lifts every block, so the jump being asked for can be made.
    if (controlsManager) controlsManager->BlockInput(3);
    Say(textManager, OnDesktop() ? "Now press an arrow to jump!" : "Now swipe to jump!");
    if (uiManager) uiManager->PlayUIAnimation("jump", "Trigger");
}

void TutorialJumpManager::OnJumpCharged() {
    // The hint comes with the first full charge only, and not at all once two of the lesson's
    // jumps are done.
    if (!triggered || jumpsDone >= 2 || hintShown) return;
    hintShown = true;
    TriggerHint();
}

void TutorialJumpManager::OnJump() {
    // Jumps on the way to the lesson's hold are not the lesson's.
    if (!triggered || ++jumpsDone != 2) return;
    if (uiManager) uiManager->StopAnimating();
    Say(textManager, "Keep jumping!");
}

void TutorialLockManager::OnEnable() { textManager = gameObject().GetComponent<TutorialTextPrompt>(); }

void TutorialLockManager::OnLock() {
    if (!triggered) {
        Say(textManager, "Some holds can't be touched from all sides.");
        triggered = true;
    }
    // Started on each lock, even when the words were held back.
    StartSequence(ResetTrigger());
}

// Until the wait is over, further locks stay silent; after it the next one shows the words again.
engine::Co TutorialLockManager::ResetTrigger() {
    co_await engine::WaitForSeconds(5);
    triggered = false;
}

void TutorialTimerManager::OnEnable() {
    // Must come before StartTutorial, whose call to OnMove already hides or shows this object.
    if (holdTimerData) timerObject = holdTimerData->timerObjectRef;
    StartTutorial();
    EventManager::Subscribe(EventManager::START_CLIMB, this, &TutorialTimerManager::OnClimbStart);
}

void TutorialTimerManager::OnDisable() {
    EventManager::UnSubscribe(EventManager::START_CLIMB, this, &TutorialTimerManager::OnClimbStart);
}

void TutorialTimerManager::OnClimbStart(const std::string&) {
    // A restart from the pause page while "Uh oh." is up: the lesson was never seen to its end,
    // so its words go and it waits on the same hold again.
    if (!triggered || finished) return;
    // Puts the lesson back to its waiting state: OnMove tests for the hold again, and the block it
    // set on all input is lifted, or the restarted climb could not be played.
    timersOff = true;
    if (textManager) textManager->StartSequence(textManager->FadeCanvasGroupToAlpha(textManager->rightCanvas, 0, 2));
    if (controlsManager) controlsManager->BlockInput(3);
    triggered = false;
    // The countdown hides again until the hold is reached.
    if (engine::GameObject* timer = timerObject.Get()) timer->SetActive(false);
}

void TutorialTimerManager::StartTutorial() {
    engine::Log::Info("start tut timer");
    controlsManager = gameObject().GetComponent<TutorialControlsManager>();
    textManager = gameObject().GetComponent<TutorialTextPrompt>();
    triggered = false;
    // Run at once rather than on the first move, so the countdown is hidden from the start and a
    // climber already on the hold sets off the lesson.
    OnMove();
}

void TutorialTimerManager::OnMove() {
    engine::GameObject* timer = timerObject.Get();
    // Once the lesson has switched the timers on, each move just keeps the countdown visible; the
    // search for the hold is over.
    if (!timersOff) {
        if (timer) timer->SetActive(true);
        return;
    }
    if (timer) timer->SetActive(false);
    if (triggered || !moveData || !SameCell(moveData->newPosition, timerTrigger)) return;
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::Click);
    // Code 2 refuses all input while the countdown runs. OnRestart lifts it, or OnClimbStart if
    // the climb is restarted first.
    if (controlsManager) controlsManager->BlockInput(2);
    Say(textManager, "Uh oh.");
    if (timer) {
        // Switched on before its controller is told of the route start and then the trigger, as it
        // was hidden a few lines above.
        timer->SetActive(true);
        if (auto* controller = timer->GetComponent<HoldTimerController>()) {
            controller->OnRouteStart();
            controller->OnTimerTrigger();
        }
    }
    timersOff = false;
    triggered = true;
}

void TutorialTimerManager::OnRestart() {
    // Only a restart after the lesson began finishes it; OnClimbStart then leaves it alone. The
    // words and the lifting of the block follow either way.
    if (triggered) finished = true;
    Say(textManager, "Move quickly!");
    if (controlsManager) controlsManager->BlockInput(3);
}

} // namespace topout
