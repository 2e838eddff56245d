#include "scenes/Scenes.h"

#include "engine/scene/Runtime.h"
#include "game/core/EventManager.h"

namespace scenes {

namespace {

// The start scene: the objects that live for the whole run.
void BuildStart(engine::Runtime& rt) {
    engine::GameObject& persistent = rt.CreateObject("PersistentObjects");
    persistent.AddComponent<topout::EventManager>();
    rt.DontDestroyOnLoad(persistent);
}

} // namespace

void RegisterScenes(engine::Runtime& runtime) { runtime.RegisterScene(kStartScene, BuildStart); }

} // namespace scenes
