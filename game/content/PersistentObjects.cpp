/*
 * Chooses the scene to play when the start scene wakes, and keeps one object alive across scene
 * loads. Awake settles which instance stays, applies the text scale, then loads the stored scene
 * if Restorable accepts it and `defaultScene` otherwise.
 */
#include "game/content/PersistentObjects.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Assist.h"

namespace topout {

engine::Ref<engine::GameObject> PersistentObjects::baseObject;

void KeepFirstInstance(engine::Ref<engine::GameObject>& baseObject, engine::GameObject& object) {
    engine::Runtime& rt = object.runtime();
    // The kept object may ask again without being destroyed; only a different one is.
    if (baseObject && baseObject.Get() != &object) {
        rt.Destroy(object);
    } else {
        baseObject = object.ref();
        rt.DontDestroyOnLoad(object);
    }
}

bool PersistentObjects::Restorable(const std::string& scene) const {
    // Nothing stored is an ordinary case, so it gets no warning, unlike a name that is refused.
    if (scene.empty()) return false;
    engine::Runtime& rt = engine::Runtime::Current();
    // The start scene itself would load itself again at every start, for ever.
    const bool startScene = rt.activeScene() && rt.activeScene()->name == scene;
    if (rt.HasScene(scene) && !startScene) return true;
    engine::Log::Warning("lastLoadedScene \"" + scene + "\" is not a scene to play in; it is ignored");
    return false;
}

void PersistentObjects::Awake() {
    engine::Runtime& rt = engine::Runtime::Current();
    KeepFirstInstance(baseObject, gameObject());
    assist::ApplyTextScale();
    lastLoadedScene = rt.settings().GetString("lastLoadedScene", "");
    engine::Log::Info("Persistant Objects awake");
    // Only the choice falls back: `lastLoadedScene` still holds the stored name after a refusal.
    const std::string& scene = Restorable(lastLoadedScene) ? lastLoadedScene : defaultScene;
    engine::Log::Info("scene to load " + scene);
    rt.LoadScene(scene);
}

} // namespace topout
