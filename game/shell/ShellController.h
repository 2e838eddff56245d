#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Co;
class GameObject;
} // namespace engine

namespace topout {

class ClimbingData;
class HoldTimerData;

// The application shell, alive for the whole run: first-run graphics tier, a clean chosen
// route, and the intro before every climb (START_CLIMB 4 s after the start sequence, or at the
// first touch or click from 2 s on).
class ShellController : public engine::Component {
public:
    static engine::Ref<engine::GameObject> baseObject;

    ClimbingData* climbingData = nullptr;
    HoldTimerData* timerData = nullptr;
    // Switched on when the in-climb screen opens.
    std::vector<engine::Ref<engine::GameObject>> playObjects;
    bool introCinematicOn = false;

    // SCENE_CHANGE_STARTED: schedules the intro.
    void OnRouteLoad(const std::string& message);
    // MENU_TRANSITION_COMPLETE: the in-climb screen ("GAME") brings the play objects.
    void LoadGame(const std::string& menuName);
    void ActivateIntro();
    void FinishIntro();
    engine::Co ActivatePlayObjects(float time);

    // The tier for a device rating: 0 for the weakest, 2 for the strongest, 1 between.
    static int QualityTierFor(int deviceRanking);

    static constexpr float kIntroInterruptibleAfter = 2;
    static constexpr float kIntroLength = 4;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Co CallAfter(float seconds, void (ShellController::*call)());
    // Counts the scene changes: only the intro of the latest one runs to the climb's start.
    int sceneChanges = 0;
};

} // namespace topout
