/*
 * Switches the climbing input off when the vista starts and on again when it ends.
 */
#include "game/camera/vista/VistaController.h"

#include "engine/scene/GameObject.h"
#include "game/input/GamepadController.h"
#include "game/input/KeyboardController.h"
#include "game/input/TouchController.h"

namespace topout {

void VistaController::OnVistaStart() { SetInput(false); }

void VistaController::OnVistaEnd() { SetInput(true); }

void VistaController::SetInput(bool on) {
    // Each controller is optional: one that is not on this object is skipped. The gamepad is
    // switched along with the other two.
    if (auto* touch = gameObject().GetComponent<TouchController>()) touch->SetEnabled(on);
    if (auto* keyboard = gameObject().GetComponent<KeyboardController>()) keyboard->SetEnabled(on);
    if (auto* pad = gameObject().GetComponent<GamepadController>()) pad->SetEnabled(on);
}

} // namespace topout
