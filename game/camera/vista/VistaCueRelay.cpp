/*
 * Forwards the vista's start and end cues from the camera transition event to the target.
 */
#include "game/camera/vista/VistaCueRelay.h"

#include "game/camera/CameraManager.h"
#include "game/camera/vista/VistaController.h"
#include "game/core/EventManager.h"

namespace topout {

void VistaCueRelay::Awake() {
    EventManager::Subscribe(EventManager::CAMERA_TRANSITION, this, &VistaCueRelay::OnCue);
}

void VistaCueRelay::OnCue(const std::string& cue) {
    // Tested at each cue, since the target can be destroyed while the relay still listens.
    if (!target || target->destroyed()) return;
    if (cue == CameraManager::kVistaStart)
        target->OnVistaStart();
    else if (cue == CameraManager::kVistaEnd)
        target->OnVistaEnd();
}

} // namespace topout
