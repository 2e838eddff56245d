#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

// Turns the game flow of the bus into one camera cue (CAMERA_TRANSITION) naming the situation,
// so the cameras need to know nothing of menus, scenes or routes.
class CameraManager : public engine::Component {
public:
    static constexpr const char* kSceneEnd = "SCENE_END";
    static constexpr const char* kSceneLoad = "SCENE_LOAD";
    static constexpr const char* kClimbStart = "CLIMB_START";
    static constexpr const char* kRouteEnd = "ROUTE_END";
    static constexpr const char* kVistaStart = "VISTA_START";
    static constexpr const char* kVistaEnd = "VISTA_END";

    // ROUTE_COMPLETE and ROUTE_ABORTED.
    void OnRouteCompleted(const std::string& routeID);
    void OnTransitionStart(const std::string& menuName);
    void OnTransitionEnd(const std::string& menuName);
    void OnVistaToggle(const std::string& value);
    // SCENE_CHANGE_STARTED.
    void OnSceneEnd(const std::string& message);
    // SCENE_CHANGE_COMPLETE.
    void OnSceneLoaded(const std::string& sceneName);
    void OnClimbStart(const std::string& message);

protected:
    void Start() override;

private:
    static void Cue(const char* cue);
};

} // namespace topout
