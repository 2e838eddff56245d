#include "game/demo/PersistentDemoManager.h"

#include "game/core/Assist.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/content/ClimbingData.h"
#include "game/content/ContentManager.h"
#include "game/content/PersistentObjects.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "game/demo/DemoData.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace topout {

namespace {

// Keys that belong to the window or to the showcase's own controls, not to a visitor.
bool EndsShowcase(engine::Key key) {
    switch (key) {
    case engine::Key::Num1:
    case engine::Key::Num2:
    case engine::Key::Num3:
    case engine::Key::PageUp:
    case engine::Key::PageDown:
    case engine::Key::F11:
    case engine::Key::F12:
        return false;
    default:
        return true;
    }
}

bool VisitorArrived(const engine::Input& input) {
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (input.GetKeyDown(key) && EndsShowcase(key)) return true;
    }
    if (input.GetMouseButtonDown()) return true;
    // A gamepad's visitor presses any button or pushes a stick.
    for (int b = 0; b < static_cast<int>(engine::PadButton::Count); ++b)
        if (input.GetPadButtonDown(static_cast<engine::PadButton>(b))) return true;
    for (const engine::PadAxis stick :
         {engine::PadAxis::LeftX, engine::PadAxis::LeftY, engine::PadAxis::RightX, engine::PadAxis::RightY})
        if (input.GetStickPush(stick) != 0) return true;
    return std::any_of(input.touches().begin(), input.touches().end(),
                       [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; });
}

} // namespace

engine::Ref<engine::GameObject> PersistentDemoManager::baseObject;

void PersistentDemoManager::Awake() {
    KeepFirstInstance(baseObject, gameObject());
    SetTier(kShowcaseTier, kShowcaseTier);
    if (climbingData) {
        climbingData->routeRuntime.reset();
        climbingData->nextRouteName.clear();
    }
    InitScenes();
    if (menuRoot) menuRoot->SetActive(false);
}

void PersistentDemoManager::Start() {
    // Every area is open in the showcase, and with them the jumps; nothing of it is kept.
    ProgressManager::UnlockAll();
}

void PersistentDemoManager::InitScenes() {
    allScenes = {titleScene};
    Metadata catalogue;
    std::string problem;
    if (!ContentManager::ReadCatalogue(engine::Runtime::Current().resources(), catalogue, problem)) return;
    for (const AreaMetadata& area : catalogue.areas) allScenes.push_back(area.sceneID);
}

void PersistentDemoManager::SetTier(int applied, int stored) {
    engine::Runtime& rt = engine::Runtime::Current();
    // A device with fewer levels shows its highest for the top one.
    const int levels = static_cast<int>(rt.device().qualityLevelNames.size());
    rt.device().SetQualityLevel(std::min(applied, levels - 1), true);
    rt.settings().SetInt(kQualityKey, stored);
}

void PersistentDemoManager::LoadScene(int dir) {
    if (allScenes.empty()) return;
    const int count = static_cast<int>(allScenes.size());
    sceneIndex += dir;
    if (sceneIndex < 0) sceneIndex = count - 1;
    if (sceneIndex >= count) sceneIndex = 0;
    LoadCurrent();
}

void PersistentDemoManager::LoadCurrent() {
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(allScenes.size())) return;
    // Announced as any scene change, so the curtain and the climb's start follow as usual.
    EventManager::TriggerEvent(EventManager::SCENE_CHANGE_STARTED, "GAME");
    engine::Runtime::Current().LoadScene(allScenes[static_cast<size_t>(sceneIndex)]);
}

// The shortcuts reload what is on screen: the index follows every scene the showcase loads.
void PersistentDemoManager::FollowActiveScene() {
    const engine::Scene* active = engine::Runtime::Current().activeScene();
    if (!active) return;
    const auto it = std::find(allScenes.begin(), allScenes.end(), active->name);
    if (it != allScenes.end()) sceneIndex = static_cast<int>(it - allScenes.begin());
}

void PersistentDemoManager::Update() {
    if (!demoData || !demoData->playing) return;
    FollowActiveScene();
    const engine::Input& input = engine::Runtime::Current().input;
    if (input.GetKeyDown(engine::Key::Num1)) {
        SetTier(0, 0);
        LoadCurrent();
    } else if (input.GetKeyDown(engine::Key::Num2)) {
        SetTier(1, 1);
        LoadCurrent();
    } else if (input.GetKeyDown(engine::Key::Num3)) {
        // The top level the device has is shown, but the settings page only knows tiers up to 2.
        SetTier(3, 2);
        LoadCurrent();
    } else if (VisitorArrived(input)) {
        EndDemo();
    }
}

void PersistentDemoManager::EndDemo() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (!demoData || !demoData->playing) return;
    demoData->playing = false;
    for (const engine::Ref<engine::GameObject>& object : playObjects)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    rt.SetTimeScale(1);
    if (climbingData) {
        climbingData->routeRuntime.reset();
        climbingData->nextRouteName.clear();
    }
    engine::Log::Info("demo ended");
    TakeUpPlayerData();
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "TITLE_MENU");
}

// The game after the showcase is the player's own: their settings and graphics tier, their
// progress (not every area open), saved as usual from here on.
void PersistentDemoManager::TakeUpPlayerData() {
    engine::Runtime& rt = engine::Runtime::Current();
    std::error_code error;
    if (!demoData->playerDataDir.empty() && !std::filesystem::is_directory(demoData->playerDataDir) &&
        !std::filesystem::create_directories(demoData->playerDataDir, error)) {
        engine::Log::Warning("cannot create the data folder " + demoData->playerDataDir + ": " + error.message() +
                             "; settings and saves are not kept");
        rt.UseDataFolder("");
    } else {
        rt.UseDataFolder(demoData->playerDataDir);
    }
    if (rt.settings().HasKey(kQualityKey)) rt.device().SetQualityLevel(rt.settings().GetInt(kQualityKey, 0));
    assist::ApplyTextScale();
    ProgressManager::Reload();
}

} // namespace topout
