#pragma once

#include "engine/scene/Component.h"

namespace topout {

class VirtualButtonController;

// One button of the on-screen panel: forwards the pointer going down and up on the control of
// its object (an engine::Button) to the panel. A panel whose canvas group lets rays through or is
// not interactable takes no presses.
class VB_Button : public engine::Component {
public:
    VirtualButtonController* vbController = nullptr;
    // 0-3 feet left, up, right, down; 4-7 hands left, up, right, down; 8 jump.
    int buttonID = 0;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void Awake() override;
    void Start() override;

private:
    // Hooks onto the object's button once it is there.
    void Wire();
    bool wired = false;
};

} // namespace topout
