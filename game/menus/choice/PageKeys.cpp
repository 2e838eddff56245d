/*
 * Turns Return and Escape into button presses: in a frame where either key goes down and the page
 * is usable, a depth-first walk of the page's objects finds the button flagged for that key.
 */
#include "game/menus/choice/PageKeys.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/menus/choice/ChoiceFlow.h"

namespace topout {

namespace {

// An object is tested before its children. An inactive one ends its whole branch, while an
// unusable button is passed over and its children still searched.
engine::Button* Search(engine::GameObject& object, bool cancel) {
    if (!object.activeSelf()) return nullptr;
    if (auto* button = object.GetComponent<engine::Button>();
        button && button->enabled() && button->interactable && (cancel ? button->cancelAction : button->defaultAction))
        return button;
    for (engine::Transform* child : object.transform().children())
        if (engine::Button* found = Search(child->gameObject(), cancel)) return found;
    return nullptr;
}

} // namespace

engine::Button* PageKeys::FindAction(engine::GameObject& page, bool cancel) { return Search(page, cancel); }

void PageKeys::Update() {
    const engine::Input& input = gameObject().runtime().input;
    const bool ok = input.GetKeyDown(engine::Key::Return), back = input.GetKeyDown(engine::Key::Escape);
    if (!(ok || back) || !choice_flow::Usable(gameObject())) return;
    // With both keys down in one frame, Escape wins.
    if (engine::Button* button = FindAction(gameObject(), back)) button->Press();
}

} // namespace topout
