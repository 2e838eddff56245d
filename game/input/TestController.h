#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <limits>

namespace topout {

class GameEvent;
class GridData;
class MoveData;
class PositionData;

// Development input: point at a hold (finger or mouse) and let go to send the hands straight at
// it; resting on the hold charges a jump. The direction is not snapped, so any reachable hold
// can be tried.
class TestController : public engine::Component {
public:
    int UpdateOrder() const override { return engine::update_order::kInput; }
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    static constexpr engine::Vector3 kNoHold{kInf, kInf, kInf};

    MoveData* moveData = nullptr;
    GameEvent* inputEvent = nullptr;
    GameEvent* jumpCancelEvent = nullptr;
    GridData* grid = nullptr;
    PositionData* position = nullptr;
    engine::Vector3 jumpHold = kNoHold;

    void TouchCheck();
    void MouseCheck();
    // The climbable cell under a screen point, or kNoHold.
    engine::Vector3 GetHoldPosition(engine::Vector3 touch) const;
    void Validate();

    static bool IsHold(engine::Vector3 hold);

protected:
    void Update() override;
};

} // namespace topout
