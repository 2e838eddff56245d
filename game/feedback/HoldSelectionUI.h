#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Co;
}

namespace topout {

class GridData;
class HoldOverlayManager;
class LockSelectionUI;
class MoveData;
class PositionData;
class RendererFeature;

// Shows which holds the climber uses and why a move was refused: overlays on the hands' and
// feet's holds that follow every move, a blink on the other body part's hold when a move is out
// of reach, and a blink of the lock marker on the side that refused a move.
class HoldSelectionUI : public engine::Component {
public:
    PositionData* positions = nullptr;
    HoldOverlayManager* overlayManager = nullptr;
    MoveData* move = nullptr;
    engine::Color highlightColor{1, 1, 1, 1};
    engine::Color warningCol{1, 0.23f, 0.19f, 1};
    GridData* grid = nullptr;
    LockSelectionUI* lockUI = nullptr;
    RendererFeature* rendererFeature = nullptr;

    static constexpr const char* kHoldsKey = "Holds";
    static constexpr float kFadeTime = 0.5f;

    // HOLDS_TOGGLE, payload "True" or "False"; remembered in the settings.
    void SetHoldRenderer(const std::string& val);

    // Channel answers.
    void OnMove();
    void OnFlashRed();
    void OnTriggerLock();
    void OnReset();
    void OnRouteEnd();
    void OnRestart(float time);
    void OnArrive(engine::Vector3 pos);
    void OnJumpTarget(engine::Vector3 pos);
    void OnJumpReset(engine::Vector3 pos);
    void OnAnimationOver() {}
    void OnJumpLand() {}

    void StartHighlight(engine::Vector3 pos);
    void EndHighlight(engine::Vector3 pos);
    void TriggerWarning(engine::Vector3 pos);
    void TriggerLockWarning(engine::Vector3 pos);
    engine::Co DelayedStart(float time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyHoldsSetting();
    bool Wired() const;
};

} // namespace topout
