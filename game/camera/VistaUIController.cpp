/*
 * Shows and hides two buttons by fading their canvas groups. The public calls pick a trigger for
 * each button and hand it to SetTrigger, which switches input at once and lets the alpha follow.
 * Start fades in the start button and leaves the end button as it is.
 */
#include "game/camera/VistaUIController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string_view>

namespace topout {

void VistaUIController::Start() { EnableVista(); }

void VistaUIController::EnableVista() { SetTrigger(vistaStartBtn, "fadeIn"); }

void VistaUIController::DisableVista() { SetTrigger(vistaStartBtn, "fadeOut"); }

void VistaUIController::OnVistaStart() {
    SetTrigger(vistaEndBtn, "fadeIn");
    SetTrigger(vistaStartBtn, "fadeOut");
}

void VistaUIController::OnVistaEnd() {
    SetTrigger(vistaEndBtn, "fadeOut");
    SetTrigger(vistaStartBtn, "fadeIn");
}

void VistaUIController::SetTrigger(engine::Button* button, const char* trigger) {
    if (!button || button->destroyed()) return;
    const std::string_view name(trigger);
    if (name != "fadeIn" && name != "fadeOut") return;
    const bool in = name == "fadeIn";
    // Input changes before the fade has run, so a button on its way out cannot be pressed during
    // those 0.25 seconds.
    button->interactable = in;
    engine::GameObject& object = button->gameObject();
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) group = &object.AddComponent<engine::CanvasGroup>();
    group->interactable = in;
    group->blocksRaycasts = in;
    // Without this, an opposite fade still running would fight the new one over the alpha when the
    // vista is toggled quickly.
    engine::KillTweens(*group);
    engine::TweenAlpha(*group, in ? 1.0f : 0.0f, kFadeTime);
}

} // namespace topout
