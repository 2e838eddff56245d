#include "game/content/SceneLoader.h"

#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"

namespace topout {

engine::Ref<SceneLoader> SceneLoader::sceneLoader;

SceneLoader* SceneLoader::instance() { return engine::LocateInstance(sceneLoader, "SceneLoader"); }

void SceneLoader::LoadArea(const std::string& areaID, float delay) {
    if (delay <= 0) {
        engine::Runtime::Current().LoadScene(areaID);
        return;
    }
    if (SceneLoader* loader = instance()) loader->StartSequence(loader->PlayAreaDelayed(areaID, delay));
}

engine::Co SceneLoader::PlayAreaDelayed(std::string areaID, float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::Runtime::Current().LoadScene(areaID);
}

} // namespace topout
