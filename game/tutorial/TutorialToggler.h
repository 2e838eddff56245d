#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;

// At each climb start, switches on the lesson objects of the route being climbed and off the
// others; a finished tutorial leaves the lessons as they are, but for the routes listed in
// `afterTutorial`. "flight_school" teaches until its
// first attempt is recorded. `off` (a run without the tutorial) switches every lesson off.
class TutorialToggler : public engine::Component {
public:
    ClimbingData* climbingData = nullptr;
    std::vector<std::string> tutorialIDs;
    std::vector<engine::Ref<engine::GameObject>> tutorialManagers; // parallel to tutorialIDs
    bool off = false;
    // Routes whose lessons are switched on even once the tutorial is done (the jump lessons).
    std::vector<std::string> afterTutorial;

    void OnRouteLoad(const std::string& eventID);

protected:
    void Awake() override;
};

} // namespace topout
