/*
 * Shows and hides the two vista buttons through animator triggers. The start button fades in from
 * Start on, and the beginning and end of the vista swap it with the end button.
 */
#include "game/camera/vista/VistaUIController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace topout {

void VistaUIController::Start() { EnableVista(); }

void VistaUIController::EnableVista() { SetTrigger(vistaStartBtn, kFadeIn); }

// Touches the start button only; the end button keeps its state.
void VistaUIController::DisableVista() { SetTrigger(vistaStartBtn, kFadeOut); }

void VistaUIController::OnVistaStart() {
    SetTrigger(vistaEndBtn, kFadeIn);
    SetTrigger(vistaStartBtn, kFadeOut);
}

void VistaUIController::OnVistaEnd() {
    SetTrigger(vistaEndBtn, kFadeOut);
    SetTrigger(vistaStartBtn, kFadeIn);
}

void VistaUIController::SetTrigger(engine::Button* button, const char* trigger) {
    // An unassigned or destroyed button is skipped without a log line.
    if (!button || button->destroyed()) return;
    auto* animator = button->gameObject().GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Info("vista button " + button->gameObject().name + " has no animator");
        return;
    }
    animator->SetTrigger(trigger);
}

} // namespace topout
