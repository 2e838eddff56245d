#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Co;
}

namespace topout {

// Loads area scenes, at once or after a delay.
class SceneLoader : public engine::Component {
public:
    // The loader of the loaded scenes, found on first use; nothing (and an error line) without one.
    static SceneLoader* instance();

    // At once when delay <= 0 (no loader needed); otherwise the instance waits `delay` seconds.
    static void LoadArea(const std::string& areaID, float delay);

    engine::Co PlayAreaDelayed(std::string areaID, float delay);

private:
    static engine::Ref<SceneLoader> sceneLoader;
};

} // namespace topout
