#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {

// A pressable control. Pointer presses reach it through PointerDown / PointerUp; a press that
// is released over the control clicks it. Scripted input presses it by its object name.
class Button : public Component {
public:
    bool interactable = true;
    // What the keys press on a page: Return the default control, Escape the cancelling one
    // (back, close, pause).
    bool defaultAction = false;
    bool cancelAction = false;
    // A cancelling control with a weighty press (Quit): Escape first gives it the focus, and
    // only a second Escape (or Return) presses it.
    bool cancelFocusesFirst = false;
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void()>> onPointerDown;
    std::vector<std::function<void()>> onPointerUp;

    void PointerDown();
    void PointerUp(bool over = true);
    // Down and up over the control.
    void Press();
    bool pressed() const { return isPressed; }

private:
    bool isPressed = false;
};

} // namespace engine
