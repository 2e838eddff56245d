/*
 * Translates game events into cues on the CAMERA_TRANSITION event. Start subscribes the handlers,
 * which keep no state of their own; those with something to report pass one of the class's cue
 * names to Cue, which sends it as the event's message. Listeners tell situations apart by
 * comparing that message with the same constants.
 */
#include "game/camera/CameraManager.h"

#include "engine/core/Log.h"
#include "game/core/EventManager.h"

namespace topout {

void CameraManager::Start() {
    EventManager::Subscribe(EventManager::ROUTE_COMPLETE, this, &CameraManager::OnRouteCompleted);
    // An aborted route gives the same cue as a completed one, so the cameras cannot tell them
    // apart.
    EventManager::Subscribe(EventManager::ROUTE_ABORTED, this, &CameraManager::OnRouteCompleted);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &CameraManager::OnTransitionStart);
    EventManager::Subscribe(EventManager::MENU_TRANSITION_COMPLETE, this, &CameraManager::OnTransitionEnd);
    EventManager::Subscribe(EventManager::TOGGLE_VISTA_VIEW, this, &CameraManager::OnVistaToggle);
    EventManager::Subscribe(EventManager::SCENE_CHANGE_STARTED, this, &CameraManager::OnSceneEnd);
    EventManager::Subscribe(EventManager::SCENE_CHANGE_COMPLETE, this, &CameraManager::OnSceneLoaded);
    EventManager::Subscribe(EventManager::START_CLIMB, this, &CameraManager::OnClimbStart);
}

void CameraManager::Cue(const char* cue) { EventManager::TriggerEvent(EventManager::CAMERA_TRANSITION, cue); }

void CameraManager::OnRouteCompleted(const std::string&) { Cue(kRouteEnd); }

// Menu transitions are subscribed to but send no cue.
void CameraManager::OnTransitionStart(const std::string&) {}

void CameraManager::OnTransitionEnd(const std::string&) {}

void CameraManager::OnVistaToggle(const std::string& value) {
    // The match is exact: "True" starts the vista, while "true", "False" or an empty message ends
    // it.
    Cue(value == "True" ? kVistaStart : kVistaEnd);
}

void CameraManager::OnSceneEnd(const std::string&) { Cue(kSceneEnd); }

void CameraManager::OnSceneLoaded(const std::string&) {
    engine::Log::Info("camera scene_load");
    Cue(kSceneLoad);
}

void CameraManager::OnClimbStart(const std::string&) {
    engine::Log::Info("camera climb_start");
    Cue(kClimbStart);
}

} // namespace topout
