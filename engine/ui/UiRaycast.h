#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

// The UI pointer ray cast: which interface element, if any, lies under a screen point. Elements
// are screen-space rectangles in pixels (origin bottom-left). A canvas group on the element's
// object or on any of its ancestors that lets rays through (blocksRaycasts false) hides the
// element from the cast.

namespace engine {

class GameObject;

class UiRect : public Component {
public:
    Vector2 min;
    Vector2 max;
    bool raycastTarget = true;
    // Takes the presses over this element's rectangle instead of its own (a switch over its
    // whole row, caption included); null for its own. It must be the object or one above it.
    const GameObject* pressArea = nullptr;

    // Edges included.
    bool Contains(Vector2 point) const;

    // The enabled elements on active objects, oldest first.
    static const std::vector<UiRect*>& Enabled();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // When the element woke, to keep Enabled() in the order the elements were made.
    uint64_t born = 0;
};

// The topmost hit element, or nothing: the one on the canvas drawn last (the highest sorting
// order), among those the one created last (persistent objects lie under the scene's).
Component* RaycastUI(Vector2 screenPos);
bool IsPointerOverUI(Vector2 screenPos);
// The sorting order of the canvas the object is drawn on (0 outside any canvas).
int DrawLayer(const GameObject& object);

// False when a canvas group on the object or an ancestor lets rays through or is not
// interactable: the controls below such a group take no pointer presses.
bool AcceptsPointer(const GameObject& object);
// False when a canvas group on the object or an ancestor lets rays through.
bool BlocksRaycasts(const GameObject& object);

} // namespace engine
