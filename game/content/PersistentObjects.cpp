#include "game/content/PersistentObjects.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"

namespace topout {

engine::Ref<engine::GameObject> PersistentObjects::baseObject;

void PersistentObjects::Awake() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (baseObject && baseObject.Get() != &gameObject()) {
        rt.Destroy(gameObject());
    } else {
        baseObject = gameObject().ref();
        rt.DontDestroyOnLoad(gameObject());
    }
    lastLoadedScene = rt.settings().GetString("lastLoadedScene", "");
    engine::Log::Info("Persistant Objects awake");
    const std::string& scene = lastLoadedScene.empty() ? defaultScene : lastLoadedScene;
    engine::Log::Info("scene to load " + scene);
    rt.LoadScene(scene);
}

} // namespace topout
