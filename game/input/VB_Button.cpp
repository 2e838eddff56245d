#include "game/input/VB_Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"
#include "game/input/VirtualButtonController.h"

namespace topout {

// The button may be added after this component; whichever of Awake and Start finds it wires.
void VB_Button::Awake() { Wire(); }

void VB_Button::Start() { Wire(); }

void VB_Button::Wire() {
    if (wired) return;
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    wired = true;
    // The button lives on the same object, but the hook must not outlive this component.
    engine::Ref<VB_Button> self = refAs<VB_Button>();
    button->onPointerDown.push_back([self] {
        if (VB_Button* b = self.Get()) b->OnPointerDown();
    });
    button->onPointerUp.push_back([self] {
        if (VB_Button* b = self.Get()) b->OnPointerUp();
    });
}

void VB_Button::OnPointerDown() {
    if (vbController && engine::AcceptsPointer(gameObject())) vbController->GetVBInput(buttonID, 0);
}

// A press that went down is always let go, even if the panel hid in between, so a held jump
// button cannot stay stuck.
void VB_Button::OnPointerUp() {
    if (vbController) vbController->GetVBInput(buttonID, 1);
}

} // namespace topout
