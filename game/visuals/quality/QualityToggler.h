#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

// Applies the player's graphics tier to a scene when it starts: the platform's quality level,
// and which of the scene's costly objects (or their cheap stand-ins) are shown. The tier is
// stored again, so the settings page shows what is applied.
class QualityToggler : public engine::Component {
public:
    // Shown at high quality only; at medium or high.
    std::vector<engine::Ref<engine::GameObject>> highQualityObjects;
    std::vector<engine::Ref<engine::GameObject>> midQualityObjects;
    // Stand-ins shown at medium only; at low only.
    std::vector<engine::Ref<engine::GameObject>> replacementsMid;
    std::vector<engine::Ref<engine::GameObject>> replacementsLow;

    void SetHighQuality();
    void SetMediumQuality();
    void SetLowQuality();

protected:
    void Start() override;

private:
    void Apply(int tier);
};

} // namespace topout
