/*
 * Times and loads the stops of the showcase. Starting a round and topping a route both start a
 * delayed coroutine that raises the camera fade and calls PlayNext, which finds the stop after the
 * played route, leaves its name in the shared climbing data and loads its scene. The coroutines
 * check after each wait that the showcase still plays.
 */
#include "game/demo/DemoContentManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/content/ClimbingData.h"
#include "game/core/GameEvent.h"
#include "game/demo/DemoData.h"

namespace topout {

bool DemoContentManager::Playing() const { return !demoData || demoData->playing; }

void DemoContentManager::StartDemo() {
    // A new round: the closing scene starts the showcase again from its first stop.
    routeIndex = 0;
    if (climbingData) {
        // With no played route PlayNext stays at stop 0; left set, it would move on to the stop
        // after that route.
        climbingData->routeRuntime.reset();
        climbingData->nextRouteName.clear();
    }
    // The two run side by side: fade at 1 s, objects on at 1.5 s, scene load at 2.2 s.
    StartSequence(ShowPlayObjects(kPlayObjectsDelay));
    StartSequence(PlayNextDelayed(kFirstRouteDelay));
}

void DemoContentManager::OnCompleteRoute() { StartSequence(PlayNextDelayed(kNextRouteDelay)); }

std::string DemoContentManager::GetRoute() const {
    if (routeIndex < 0 || routeIndex >= static_cast<int>(routeSequence.size())) return "";
    return routeSequence[static_cast<size_t>(routeIndex)].routeName;
}

void DemoContentManager::SetPlayObjects(bool on) {
    for (const engine::Ref<engine::GameObject>& object : playObjects)
        if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

engine::Co DemoContentManager::ShowPlayObjects(float time) {
    co_await engine::WaitForSeconds(time);
    if (Playing()) SetPlayObjects(true);
}

engine::Co DemoContentManager::PlayNextDelayed(float time) {
    co_await engine::WaitForSeconds(time);
    if (!Playing()) co_return;
    if (cameraFadeOutEvent) cameraFadeOutEvent->Raise();
    co_await engine::WaitForSeconds(kFadeTime);
    if (Playing()) PlayNext();
}

void DemoContentManager::PlayNext() {
    if (routeSequence.empty()) return;
    if (climbingData && climbingData->routeRuntime) {
        // The last match decides when a route comes back later in the sequence.
        const std::string& played = climbingData->routeRuntime->routeID;
        // In a sequence A, B, A, C with A played, i = 0 picks B and i = 2 then picks C. The last
        // stop has no successor and is not matched, so routeIndex keeps its value.
        for (size_t i = 0; i + 1 < routeSequence.size(); ++i) {
            if (routeSequence[i].routeName != played) continue;
            routeIndex = static_cast<int>(i + 1);
            if (routeSequence[i + 1].routeName == RouteNavData::kEndDemo) SetPlayObjects(false);
            climbingData->nextRouteName = routeSequence[i + 1].routeName;
        }
    }
    if (routeIndex < 0 || routeIndex >= static_cast<int>(routeSequence.size())) routeIndex = 0;
    const std::string& scene = routeSequence[static_cast<size_t>(routeIndex)].sceneName;
    engine::Log::Info("demo: " + GetRoute() + " in " + scene);
    engine::Runtime::Current().LoadScene(scene);
}

} // namespace topout
