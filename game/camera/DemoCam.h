#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace topout {

// A showcase dolly: a point runs towards `end` at a fixed step per frame and, when `dolly` is
// on, the moved object eases after it. It sets the game's time scale while it runs (Page Down
// slows the game to half speed, Page Up restores it). Its object waits switched off until
// content switches it on.
class DemoCam : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kCamera; }
    engine::Vector3 end;
    // World units per frame.
    float speed = 0.02f;
    engine::Transform* moveObject = nullptr;
    engine::Vector3 current;
    bool dolly = true;
    float gameTime = 1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace topout
