/*
 * Decides at each START_CLIMB which lesson objects are active, by comparing the current route's id
 * with each entry of `tutorialIDs`. The two lists are walked in step up to the shorter one, and
 * empty references are skipped. With no route loaded the id is empty.
 */
#include "game/tutorial/TutorialToggler.h"

#include "engine/scene/GameObject.h"
#include "game/content/ClimbingData.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"

#include <algorithm>

namespace topout {

void TutorialToggler::Awake() { EventManager::Subscribe(EventManager::START_CLIMB, this, &TutorialToggler::OnRouteLoad); }

void TutorialToggler::OnRouteLoad(const std::string&) {
    const std::string routeID = climbingData && climbingData->routeRuntime ? climbingData->routeRuntime->routeID : "";
    const ProgressManager* progress = ProgressManager::instance();
    for (size_t i = 0; i < tutorialIDs.size() && i < tutorialManagers.size(); ++i) {
        engine::GameObject* managers = tutorialManagers[i].Get();
        if (!managers) continue;
        // Goes before all other rules; the `continue` also keeps the flight school rule below from
        // switching anything back on.
        if (off) {
            managers->SetActive(false);
            continue;
        }
        if (tutorialIDs[i] != routeID)
            managers->SetActive(false);
        else if (!ProgressManager::TutorialDone() ||
                 std::find(afterTutorial.begin(), afterTutorial.end(), routeID) != afterTutorial.end())
            managers->SetActive(true);
        // The flight school teaches until its first attempt is recorded; only its own lessons
        // show there, not those of the other routes.
        if (routeID == "flight_school")
            managers->SetActive(tutorialIDs[i] == routeID &&
                                !(progress && progress->levelSends.Contains("flight_school")));
    }
}

} // namespace topout
