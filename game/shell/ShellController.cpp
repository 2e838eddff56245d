/*
 * Picks a graphics tier on the first run, clears the chosen route in the shared data, and times
 * the intro that leads into a climb. Awake does the first two and subscribes to two events. A
 * scene change then starts two waits: ActivateIntro raises introCinematicOn after the first,
 * FinishIntro lowers it after the second and triggers START_CLIMB. While the flag is up, Update
 * lets a touch or mouse button call FinishIntro early.
 */
#include "game/shell/ShellController.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/content/ClimbingData.h"
#include "game/content/PersistentObjects.h"
#include "game/core/EventManager.h"
#include "game/visuals/quality/CapsInfo.h"
#include "game/visuals/quality/CapsQualitySetting.h"

namespace topout {

namespace {
constexpr const char* kQualityKey = "Quality";
// Read with this default, the key was never written: the first run of the game.
constexpr int kQualityUnset = 99;
} // namespace

engine::Ref<engine::GameObject> ShellController::baseObject;

// A rating for which the table names no level gets the middle tier, 1.
int ShellController::QualityTierFor(int deviceRanking) {
    static const std::vector<std::string> kTiers = {"Low", "Medium", "High"};
    std::string level;
    if (!CapsQualitySetting::PreferredLevel(kDeviceQualityTable, static_cast<CapsRanking>(deviceRanking), level))
        return 1;
    return static_cast<int>(CapsQualitySetting::LevelIndex(kTiers, kTiers, level));
}

void ShellController::Awake() {
    engine::Runtime& rt = engine::Runtime::Current();
    KeepFirstInstance(baseObject, gameObject());
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &ShellController::LoadGame);
    EventManager::Subscribe(EventManager::SCENE_CHANGE_STARTED, this, &ShellController::OnRouteLoad);

    engine::SettingsStore& settings = rt.settings();
    if (settings.GetInt(kQualityKey, kQualityUnset) == kQualityUnset) {
        const int tier = QualityTierFor(static_cast<int>(CapsInfo::Ranking()));
        rt.device().SetQualityLevel(tier, true);
        settings.SetInt(kQualityKey, tier);
    }

    if (climbingData) {
        climbingData->routeRuntime.reset();
        climbingData->nextRouteName.clear();
    }
    if (timerData) timerData->practiceMode = false;
}

void ShellController::OnRouteLoad(const std::string&) {
    // Timed sequences of this persistent object run on through the scene load in between. A
    // scene change that follows another before its climb started (the showcase's title backdrop
    // between two climbs) replaces that one's intro: the climb starts once.
    ++sceneChanges;
    StartSequence(CallAfter(kIntroInterruptibleAfter, &ShellController::ActivateIntro));
    StartSequence(CallAfter(kIntroLength, &ShellController::FinishIntro));
}

engine::Co ShellController::CallAfter(float seconds, void (ShellController::*call)()) {
    // Taken before the wait and compared after it, so a newer scene change cancels this call. With
    // changes at 0 s and 3 s, the FinishIntro due at 4 s holds 1 against a count of 2 and is
    // dropped; the one due at 7 s runs.
    const int change = sceneChanges;
    co_await engine::WaitForSeconds(seconds);
    if (change == sceneChanges) (this->*call)();
}

void ShellController::LoadGame(const std::string& menuName) {
    if (menuName == "GAME") StartSequence(ActivatePlayObjects(0));
}

engine::Co ShellController::ActivatePlayObjects(float time) {
    co_await engine::WaitForSeconds(time);
    for (const engine::Ref<engine::GameObject>& object : playObjects)
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

void ShellController::ActivateIntro() { introCinematicOn = true; }

// Reached from the timer and from Update. The flag is lowered before the event goes out, so after
// a touch at 3 s the timed call at 4 s returns here instead of triggering START_CLIMB again.
void ShellController::FinishIntro() {
    if (!introCinematicOn) return;
    introCinematicOn = false;
    EventManager::TriggerEvent(EventManager::START_CLIMB);
}

void ShellController::Update() {
    if (!introCinematicOn) return;
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.touchCount() > 0 || input.GetMouseButton()) {
        engine::Log::Info("introcam abort");
        FinishIntro();
    }
}

} // namespace topout
