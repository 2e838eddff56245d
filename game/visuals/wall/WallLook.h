#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace topout {

// How the holds are drawn for this player. With high contrast on, every hold gets a strong dark
// outline and the route's colour is told by a pattern on it as well (stripes, dots, rings...),
// so neither the kind of a hold nor its route rests on telling colours apart.
class WallLook : public engine::DataAsset {
public:
    // Settings key, "True" or "False".
    static constexpr const char* kContrastKey = "HighContrast";

    bool highContrast = false;
};

// Keeps a WallLook in step with the player's setting, which the settings and pause pages write.
class ContrastSetting : public engine::Component {
public:
    WallLook* look = nullptr;

protected:
    void Awake() override { Update(); }
    void Update() override;
};

} // namespace topout
