#include "game/content/PersistentObjects.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace topout {

engine::Ref<engine::GameObject> PersistentObjects::baseObject;

void KeepFirstInstance(engine::Ref<engine::GameObject>& baseObject, engine::GameObject& object) {
    engine::Runtime& rt = object.runtime();
    if (baseObject && baseObject.Get() != &object) {
        rt.Destroy(object);
    } else {
        baseObject = object.ref();
        rt.DontDestroyOnLoad(object);
    }
}

void PersistentObjects::Awake() {
    engine::Runtime& rt = engine::Runtime::Current();
    KeepFirstInstance(baseObject, gameObject());
    lastLoadedScene = rt.settings().GetString("lastLoadedScene", "");
    engine::Log::Info("Persistant Objects awake");
    const std::string& scene = lastLoadedScene.empty() ? defaultScene : lastLoadedScene;
    engine::Log::Info("scene to load " + scene);
    rt.LoadScene(scene);
}

} // namespace topout
