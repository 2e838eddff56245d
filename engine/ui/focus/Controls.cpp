/*
 * Decides which controls can be pressed right now, and finds them by path or by walking a tree.
 * IsUsable is the full test that both searches rely on: the control's own flags, its visibility,
 * the groups above it, and a ray cast for anything lying over it. That cast reads the rectangles
 * the elements hold at the time of the call, so the answer is only as fresh as they are.
 */
#include "engine/ui/focus/Controls.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

namespace {

// Gives at least one part, even for an empty path, so MatchesPath may call back() on the result.
// The parts are views into `path` and must not outlive its characters.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// The object is named `parts.back()` and lies under objects named by the other parts, in order.
bool MatchesPath(const GameObject& object, const std::vector<std::string_view>& parts) {
    if (object.name != parts.back()) return false;
    // `want` counts the names still to be found, innermost first. Levels in between may be
    // skipped: "UI/playButton" also matches UI/TITLE_MENU/playButton.
    size_t want = parts.size() - 1;
    for (const Transform* t = object.transform().parent(); t && want > 0; t = t->parent())
        if (t->gameObject().name == parts[want - 1]) --want;
    return want == 0;
}

// Nothing below a faded-out or locked group can be pressed: the hidden pages cost no more.
bool ClosesBranch(const GameObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group && group->enabled() &&
           (!(group->alpha > 0) || !group->interactable || !group->blocksRaycasts);
}

void CollectUsable(GameObject& object, std::vector<Component*>& found) {
    if (!object.activeSelf() || object.destroyed() || ClosesBranch(object)) return;
    // A Button decides for its object even when it is not usable; a Slider beside it is then not
    // looked at.
    if (Button* button = object.GetComponent<Button>()) {
        if (IsUsable(*button)) found.push_back(button);
    } else if (Slider* slider = object.GetComponent<Slider>(); slider && IsUsable(*slider)) {
        found.push_back(slider);
    }
    for (Transform* child : object.transform().children())
        CollectUsable(child->gameObject(), found);
}

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// Something drawn over the control takes the pointer at its centre: a page or a card open over
// it. A control with no rectangle this frame (not laid out, scrolled out of its list) is judged
// by its groups alone.
bool IsCovered(const GameObject& object) {
    const UiRect* rect = object.GetComponent<UiRect>();
    // The negated comparisons also catch empty and inverted rectangles, whose centre would say
    // nothing about the control.
    if (!rect || !(rect->max.x > rect->min.x) || !(rect->max.y > rect->min.y)) return false;
    const Component* hit = RaycastUI((rect->min + rect->max) * 0.5f);
    if (!hit) return false;
    const GameObject& top = hit->gameObject();
    // A hit on something inside the control, such as its caption, or on a panel it sits in does
    // not cover it. A hit on a sibling does.
    return !IsWithin(top, object) && !IsWithin(object, top);
}

} // namespace

bool IsShown(const GameObject& object) { return object.activeInHierarchy() && GroupAlpha(object) > 0; }

bool IsUsable(const Button& button) {
    const GameObject& object = button.gameObject();
    // The cover test comes last because it casts against the whole list of enabled elements.
    if (!button.interactable || !button.isActiveAndEnabled() || !IsShown(object) || !AcceptsPointer(object) ||
        IsCovered(object))
        return false;
    // A switch is pressed through the Button on its object, so a locked or disabled Toggle makes
    // that Button unusable.
    const Toggle* toggle = object.GetComponent<Toggle>();
    return !toggle || (toggle->interactable && toggle->enabled());
}

bool IsUsable(const Slider& slider) {
    const GameObject& object = slider.gameObject();
    return slider.interactable && slider.isActiveAndEnabled() && IsShown(object) && AcceptsPointer(object) &&
           !IsCovered(object);
}

Button* FindUsableControl(Runtime& runtime, std::string_view path, std::string* why) {
    const std::vector<std::string_view> parts = Segments(path);
    bool named = false;
    for (Button* button : runtime.FindObjectsOfType<Button>()) {
        if (!MatchesPath(button->gameObject(), parts)) continue;
        if (IsUsable(*button)) return button;
        // Several objects can match one path, so an unusable match is only remembered and the
        // search goes on.
        named = true;
    }
    if (why) {
        bool slider = false;
        for (Slider* s : runtime.FindObjectsOfType<Slider>())
            slider = slider || MatchesPath(s->gameObject(), parts);
        const std::string name(path);
        // Checked before `named`: a path matching both a slider and a locked button is reported as
        // a slider.
        if (slider)
            *why = name + " is a slider, and sliders are not pressed";
        else if (named)
            *why = name + " cannot be pressed now (hidden, faded out or locked)";
        else
            *why = "no control named " + name;
    }
    return nullptr;
}

std::vector<Component*> UsableControlsUnder(GameObject& root) {
    std::vector<Component*> found;
    // CollectUsable looks at activeSelf alone on its way down, so the objects above `root` have to
    // be checked here.
    if (root.activeInHierarchy()) CollectUsable(root, found);
    return found;
}

// The result works as a path for FindUsableControl as long as no name contains a slash.
std::string ObjectPath(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

} // namespace engine
