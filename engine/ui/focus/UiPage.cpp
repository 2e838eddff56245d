/*
 * Searches down from a page for its usable controls and up from an object for its page; cancelling
 * joins the two, as a button found below counts only when the walk up from it ends at this same
 * page.
 */
#include "engine/ui/focus/UiPage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/focus/Controls.h"

namespace engine {

void UiPage::Cancel() {
    if (Button* button = CancelControl()) button->Press();
}

Button* UiPage::CancelControl() {
    for (Component* control : UsableControlsUnder(gameObject()))
        if (auto* button = dynamic_cast<Button*>(control);
            button && button->cancelAction && Of(button->gameObject()) == this)
            return button;
    return nullptr;
}

Button* UiPage::Control(std::string_view name) {
    for (Component* control : UsableControlsUnder(gameObject()))
        if (auto* button = dynamic_cast<Button*>(control); button && button->gameObject().name == name) return button;
    return nullptr;
}

UiPage* UiPage::Of(const GameObject& object) {
    // A destroyed or disabled page is passed over, so its controls then count as the next
    // enclosing page's.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().Components())
            if (auto* page = dynamic_cast<UiPage*>(c.get()); page && !page->destroyed() && page->enabled())
                return page;
    return nullptr;
}

} // namespace engine
