#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/core/EventManager.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Co;
class GameObject;
} // namespace engine

namespace topout {

class GameEvent;
class GridData;
class HoldSelectionUI;
class MoveData;
class PositionData;

// The indicator of a charging jump: arrows at the hands that spread out with the charge, and a
// highlight on every hold a jump of the current size could reach (right, left, up). It hides a
// moment after the charge is spent or cancelled, whichever input held it.
class JumpUI : public engine::Component {
public:
    MoveData* moveData = nullptr;
    PositionData* positionData = nullptr;
    // The indicator's state machine, taken from this object when enabled.
    engine::Animator* anim = nullptr;
    GridData* gridData = nullptr;
    // The indicator itself, moved to the hands when the arrows start.
    engine::GameObject* canvas = nullptr;
    HoldSelectionUI* holdUI = nullptr;
    int currentJumpSize = 1;
    bool isAnimating = false;
    std::vector<engine::Vector3> positionsInReach;
    EventManager::Handler sectionSelectionListener;
    // Raised when a held charge lights the targets of a jump (the climber standing still).
    GameEvent* chargedEvent = nullptr;

    static constexpr float kHideDelay = 0.1f;

    // MENU_TRANSITION_STARTED: every section but "GAME" hides the indicator.
    void HandSectionSelection(const std::string& section);
    // The jump-cancel channel the input sources raise after every delivered command.
    void OnHideUI();
    engine::Co HideDelayed();
    void ClearHolds();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartArrows();
    void HighlightTargets(int size);
    bool hiding = false;
};

} // namespace topout
