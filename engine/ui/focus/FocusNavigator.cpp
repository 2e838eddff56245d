#include "engine/ui/focus/FocusNavigator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/focus/Controls.h"
#include "engine/ui/focus/UiPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool HasGroup(const GameObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group && group->enabled();
}

// The outermost object with a canvas group from `control` up to `layer`, `layer` itself when
// none has one.
const GameObject* PageOf(const GameObject& control, const GameObject& layer) {
    const GameObject* page = &layer;
    for (const Transform* t = &control.transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (HasGroup(object)) page = &object;
        if (&object == &layer) break;
    }
    return page;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

ScrollView* ScrollViewAround(const Component& control) {
    for (const Transform* t = control.gameObject().transform().parent(); t; t = t->parent())
        if (auto* view = t->gameObject().GetComponent<ScrollView>()) return view;
    return nullptr;
}

// A row scrolled out of its list has no rectangle to point at this frame.
bool InSight(const Component& control) {
    const UiRect* rect = control.gameObject().GetComponent<UiRect>();
    return !rect || (rect->max.x >= rect->min.x && rect->max.y >= rect->min.y);
}

Button* FirstWith(const std::vector<Component*>& controls, bool Button::*flag) {
    for (Component* control : controls)
        if (auto* button = dynamic_cast<Button*>(control); button && button->*flag) return button;
    return nullptr;
}

bool Contains(const std::vector<Component*>& controls, const Component* control) {
    return control && std::find(controls.begin(), controls.end(), control) != controls.end();
}

bool BoxOf(const Component& control, Vector2 screen, UiBox& box) {
    const RectTransform* rect = control.gameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    box = rect->ScreenRect(screen);
    return true;
}

// The extents of two boxes across the direction overlap: one lies straight ahead of the other.
bool InBeam(const UiBox& a, const UiBox& b, Vector2 direction) {
    if (direction.x != 0) return a.min.y < b.max().y && b.min.y < a.max().y;
    return a.min.x < b.max().x && b.min.x < a.max().x;
}

// A step of the arrows on a slider: one for whole numbers (the graphics tier), a tenth of the
// range otherwise.
void Step(Slider& slider, float sign) {
    const float step = slider.wholeNumbers ? 1.0f : (slider.maxValue - slider.minValue) / 10;
    slider.SetValue(slider.value + sign * step);
}

// The scroll view around a control brings it into sight: the arrows can reach rows scrolled out
// of a list.
void Reveal(const Component& control, Vector2 screen) {
    ScrollView* view = ScrollViewAround(control);
    const RectTransform* viewport = view ? view->gameObject().GetComponent<RectTransform>() : nullptr;
    const RectTransform* own = control.gameObject().GetComponent<RectTransform>();
    if (!viewport || !own) return;
    const UiBox port = viewport->ScreenRect(screen), box = own->ScreenRect(screen);
    // How far past the viewport's far edge, or (negative) before its near edge, the control lies.
    auto overshoot = [](float min, float max, float portMin, float portMax) {
        if (max > portMax) return std::min(max - portMax, min - portMin);
        if (min < portMin) return min - portMin;
        return 0.0f;
    };
    const float scale = viewport->ScaleFactor(screen);
    if (!(scale > 0)) return;
    Vector2 offset = view->scrollOffset();
    if (view->vertical) offset.y += overshoot(box.min.y, box.max().y, port.min.y, port.max().y) / scale;
    if (view->horizontal) offset.x += overshoot(box.min.x, box.max().x, port.min.x, port.max().x) / scale;
    view->ScrollTo(offset);
}

} // namespace

Ref<FocusNavigator> FocusNavigator::live;

bool FocusNavigator::HasFocus(const Component& control) {
    const FocusNavigator* navigator = live.Get();
    return navigator && navigator->focus.Get() == &control;
}

bool FocusNavigator::KeysOnInterface() {
    const FocusNavigator* navigator = live.Get();
    if (!navigator) return false;
    const Page page = navigator->TopPage();
    return page.layer && !page.climbing;
}

void FocusNavigator::AddTopLayer(Ref<GameObject> layer) {
    FocusNavigator* navigator = live.Get();
    if (!navigator) return;
    std::erase_if(navigator->layers, [](const Ref<GameObject>& ref) { return !ref; });
    navigator->layers.insert(navigator->layers.begin(), std::move(layer));
}

void FocusNavigator::OnEnable() {
    if (!live) live = refAs<FocusNavigator>();
}

void FocusNavigator::OnDisable() {
    if (live.Get() == this) live = Ref<FocusNavigator>();
    focus = Ref<Component>();
}

void FocusNavigator::Update() { Process(); }

FocusNavigator::Page FocusNavigator::TopPage() const {
    for (const Ref<GameObject>& ref : layers) {
        GameObject* layer = ref.Get();
        if (!layer || !layer->activeInHierarchy()) continue;
        std::vector<Component*> usable = UsableControlsUnder(*layer);
        if (usable.empty()) continue;
        Component* anchor = Contains(usable, focus.Get()) ? focus.Get() : usable.back();
        // The innermost page around the anchor, else the outermost canvas group under the layer.
        // (A page may also hold the whole layer, as a card's module holds its canvas.)
        UiPage* own = UiPage::Of(anchor->gameObject());
        if (own && !IsUnder(own->gameObject(), *layer) && !IsUnder(*layer, own->gameObject())) own = nullptr;
        const GameObject* page = !own                                  ? PageOf(anchor->gameObject(), *layer)
                                 : IsUnder(own->gameObject(), *layer) ? &own->gameObject()
                                                                       : layer;
        std::erase_if(usable, [page](Component* c) { return !IsUnder(c->gameObject(), *page); });
        const bool climbing = own ? own->arrowsToClimber : layer == climbLayer.Get();
        return {layer, own, climbing, std::move(usable)};
    }
    return {};
}

void FocusNavigator::Process() {
    const Input& input = gameObject().runtime().input;
    const Page page = TopPage();
    const bool climbing = page.climbing;
    if (climbing || !Contains(page.controls, focus.Get())) focus = Ref<Component>();
    if (!page.layer) return;

    if (!climbing) {
        Hover(page);
        constexpr struct {
            Key key;
            Vector2 direction; // screen pixels, y down
        } kArrows[] = {{Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, -1}}, {Key::Down, {0, 1}}};
        std::vector<Vector2> steps;
        for (const auto& arrow : kArrows)
            if (input.GetKeyDown(arrow.key)) steps.push_back(arrow.direction);
        // A gamepad's D-pad or left stick steps like the arrows.
        if (const Vector2 pad = input.PadDirectionDown(); pad.x != 0 || pad.y != 0) steps.push_back(pad);
        for (const Vector2 direction : steps) {
            // Left and right set a focused slider; up and down leave it.
            if (auto* slider = dynamic_cast<Slider*>(focus.Get()); slider && direction.x != 0)
                Step(*slider, direction.x);
            else
                Move(page, direction);
        }
    }
    // During a climb the gamepad's face buttons move the feet; only Start reaches the pages.
    const bool padConfirm = !climbing && input.GetPadButtonDown(PadButton::A);
    const bool padCancel = (!climbing && input.GetPadButtonDown(PadButton::B)) || input.GetPadButtonDown(PadButton::Start);
    // A press may change the pages: it comes last, and only one a frame.
    if (input.GetKeyDown(Key::Return) || padConfirm) {
        Button* target =
            focus ? dynamic_cast<Button*>(focus.Get()) : FirstWith(page.controls, &Button::defaultAction);
        if (target) target->Press();
    } else if (input.GetKeyDown(Key::Escape) || padCancel) {
        // A cancelling control that asks for it (the title's Quit) is shown before it is pressed.
        Button* target = page.page ? page.page->CancelControl() : FirstWith(page.controls, &Button::cancelAction);
        if (target && target->cancelFocusesFirst && focus.Get() != target) {
            focus = target->ref();
            Reveal(*target, gameObject().runtime().input.screenSize);
        } else if (page.page) {
            page.page->Cancel();
        } else if (target) {
            target->Press();
        }
    }
}

void FocusNavigator::Move(const Page& page, Vector2 direction) {
    if (!focus) {
        Component* start = FirstWith(page.controls, &Button::defaultAction);
        if (!start) start = page.controls.front();
        focus = start->ref();
        Reveal(*start, gameObject().runtime().input.screenSize);
        return;
    }
    const Vector2 screen = gameObject().runtime().input.screenSize;
    UiBox from;
    if (!BoxOf(*focus, screen, from)) return;
    // Straight ahead first (a switch at the end of the row below counts as below); off to the
    // side only when nothing is ahead, and then a sideways step costs double.
    // Off to the side means within 45 degrees of the arrow: Left from the first card of a row is
    // not a way up to the page's corner. Rows scrolled out of a list are reached from inside it.
    constexpr float kOffBeam = 1e6f;
    const ScrollView* list = ScrollViewAround(*focus);
    Component* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Component* candidate : page.controls) {
        UiBox box;
        if (candidate == focus.Get() || !BoxOf(*candidate, screen, box)) continue;
        if (!InSight(*candidate) && (!list || ScrollViewAround(*candidate) != list)) continue;
        const Vector2 offset = box.center() - from.center();
        const float along = offset.x * direction.x + offset.y * direction.y;
        if (along < 0.5f) continue;
        const float aside = std::fabs(offset.x * direction.y - offset.y * direction.x);
        const bool inBeam = InBeam(from, box, direction);
        if (!inBeam && aside > along) continue;
        const float score = inBeam ? along : kOffBeam + along + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (!best) return;
    focus = best->ref();
    Reveal(*best, screen);
}

void FocusNavigator::Hover(const Page& page) {
    const Input& input = gameObject().runtime().input;
    const Vector2 mouse = input.mousePosition();
    const bool moved = !(mouse == lastMouse);
    lastMouse = mouse;
    if (!moved || input.mouseAsTouch) return;
    const Vector2 screen = input.screenSize;
    // Controls made or moved this frame are hit where they now are.
    UpdateUiRects(screen);
    const PointerTarget target = FindPointerTarget({mouse.x, screen.y - mouse.y}, screen);
    const bool button = target.button && (!target.handler || target.buttonDepth <= target.handlerDepth);
    Component* pointed = button ? static_cast<Component*>(target.button) : target.handlerComponent;
    if (Contains(page.controls, pointed)) focus = pointed->ref();
}

} // namespace engine
