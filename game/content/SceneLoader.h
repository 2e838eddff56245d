#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Co;
}

namespace topout {

// Loads area scenes, at once or after a delay. The title and the location pages stand over the
// title's island: when either opens, its scene comes back.
class SceneLoader : public engine::Component {
public:
    static constexpr const char* kTitleScene = "Island_Scene";

    // The loader of the loaded scenes, found on first use; nothing (and an error line) without one.
    static SceneLoader* instance();

    // At once when delay <= 0 (no loader needed); otherwise the instance waits `delay` seconds.
    static void LoadArea(const std::string& areaID, float delay);

    engine::Co PlayAreaDelayed(std::string areaID, float delay);
    void OnMenuTransitionComplete(const std::string& menuName);

protected:
    void Awake() override;

private:
    static engine::Ref<SceneLoader> sceneLoader;
};

} // namespace topout
