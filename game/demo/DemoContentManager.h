#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/demo/DemoSequence.h"

#include <string>
#include <vector>

namespace engine {
class Co;
class GameObject;
} // namespace engine

namespace topout {

class ClimbingData;
class DemoData;
class GameEvent;

// Walks the showcase from stop to stop: each stop's scene is loaded with its route passed on as
// the next route to climb, so the scene's route loader starts it. The stop is worked out again
// from the route just played, so the manager of every newly loaded scene goes on where the last
// one left off.
class DemoContentManager : public engine::Component {
public:
    static constexpr float kFirstRouteDelay = 1;
    static constexpr float kNextRouteDelay = 5;
    // From the camera's fade-out to the next scene.
    static constexpr float kFadeTime = 1.2f;
    static constexpr float kPlayObjectsDelay = 1.5f;

    int routeIndex = 0;
    ClimbingData* climbingData = nullptr;
    GameEvent* cameraFadeOutEvent = nullptr;
    std::vector<RouteNavData> routeSequence;
    // Shown while the showcase plays.
    std::vector<engine::Ref<engine::GameObject>> playObjects;
    // Once the showcase has ended nothing more is loaded.
    DemoData* demoData = nullptr;

    // Begins the round from its first stop: the play objects come on, the first scene follows.
    void StartDemo();
    // The route of this scene is topped: on to the next stop.
    void OnCompleteRoute();
    std::string GetRoute() const;
    void PlayNext();
    void SetPlayObjects(bool on);

    engine::Co PlayNextDelayed(float time);

private:
    engine::Co ShowPlayObjects(float time);
    bool Playing() const;
};

} // namespace topout
