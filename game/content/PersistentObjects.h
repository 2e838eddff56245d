#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
}

namespace topout {

// The start scene's keeper: the first instance survives every scene load and loads the scene
// to play; a second start scene's copy removes itself.
// The single-instance rule of the start scene's objects: the first object to ask becomes
// `baseObject` and survives scene loads; a later copy (a second start scene) destroys itself.
void KeepFirstInstance(engine::Ref<engine::GameObject>& baseObject, engine::GameObject& object);

class PersistentObjects : public engine::Component {
public:
    static engine::Ref<engine::GameObject> baseObject;

    std::string lastLoadedScene;
    std::string defaultScene = "Island_Scene";

protected:
    void Awake() override;

private:
    // A stored scene is loaded only when the game has it and it is not the start scene.
    bool Restorable(const std::string& scene) const;
};

} // namespace topout
