#include "engine/ui/Button.h"

#include "engine/ui/UiRaycast.h"

namespace engine {

void Button::PointerDown() {
    // A canvas group above that is faded out or not interactable takes the press.
    if (!interactable || !isActiveAndEnabled() || !AcceptsPointer(gameObject())) return;
    isPressed = true;
    for (auto& fn : std::vector(onPointerDown)) fn();
}

void Button::PointerUp(bool over) {
    if (!isPressed) return;
    isPressed = false;
    for (auto& fn : std::vector(onPointerUp)) fn();
    if (!over || !interactable || !isActiveAndEnabled()) return;
    // A copy: a click may rebuild the menu that owns this button.
    for (auto& fn : std::vector(onClick)) fn();
}

void Button::Press() {
    PointerDown();
    PointerUp(true);
}

} // namespace engine
