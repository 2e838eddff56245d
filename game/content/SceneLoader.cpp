/*
 * Switches scenes, either on request or when one of three menus has finished opening. An immediate
 * load goes straight to the runtime, while a delayed one needs a SceneLoader component to run its
 * sequence.
 */
#include "game/content/SceneLoader.h"

#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/core/EventManager.h"

namespace topout {

engine::Ref<SceneLoader> SceneLoader::sceneLoader;

void SceneLoader::Awake() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &SceneLoader::OnMenuTransitionComplete);
}

void SceneLoader::OnMenuTransitionComplete(const std::string& menuName) {
    if (menuName == "LOCATION_MENU" || menuName == "TITLE_MENU" || menuName == "YOUR_ROUTES_MENU")
        engine::Runtime::Current().LoadScene(kTitleScene);
}

SceneLoader* SceneLoader::instance() { return engine::LocateInstance(sceneLoader, "SceneLoader"); }

void SceneLoader::LoadArea(const std::string& areaID, float delay) {
    if (delay <= 0) {
        engine::Runtime::Current().LoadScene(areaID);
        return;
    }
    // Without a loader in the scenes, the delayed load is dropped.
    if (SceneLoader* loader = instance()) loader->StartSequence(loader->PlayAreaDelayed(areaID, delay));
}

// The identifier is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle during the wait.
engine::Co SceneLoader::PlayAreaDelayed(std::string areaID, float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::Runtime::Current().LoadScene(areaID);
}

} // namespace topout
