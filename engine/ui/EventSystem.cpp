/*
 * Turns mouse and touch input into presses, drags and releases of interface controls. Once a frame
 * Process refreshes the interface rectangles, then calls Down, Held or Up for each pointer id.
 * Down picks the target through FindPointerTarget and stores it in the pointers list; Held and Up
 * act on that record, and Up casts again only to decide whether a pressed button was clicked.
 * Positions have a top-left origin here and are flipped back for the ray cast.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>

namespace engine {

namespace {

// The mouse shares the pointers list with the fingers, so its id must differ from any fingerId.
constexpr int kMousePointer = -1;

// Input positions have their origin at the bottom-left; controls are laid out from the top.
Vector2 ToDraw(Vector2 input, Vector2 screenSize) { return {input.x, screenSize.y - input.y}; }

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

} // namespace

Ref<EventSystem> EventSystem::live;

EventSystem::EventSystem() : dragThreshold(ui_style::kDragThreshold) {}

EventSystem* EventSystem::current() {
    // The cached system is used while it stays active and enabled; otherwise the run is searched
    // again and the result cached, so another system can take over.
    if (EventSystem* system = live.Get(); system && system->isActiveAndEnabled()) return system;
    Runtime* rt = Runtime::CurrentOrNull();
    EventSystem* found = rt ? rt->FindObjectOfType<EventSystem>() : nullptr;
    live = found ? found->refAs<EventSystem>() : Ref<EventSystem>();
    return found;
}

PointerTarget FindPointerTarget(Vector2 drawPoint, Vector2 screenSize) {
    PointerTarget target;
    Component* hit = RaycastUI({drawPoint.x, screenSize.y - drawPoint.y});
    if (!hit) return target;
    int depth = 0;
    // One walk up from the hit element, at depth 0, gathers both targets. A label in a button,
    // with a scroll view two levels above that button, gives buttonDepth 1 and handlerDepth 3.
    // Disabled components are passed over and the search goes on above them.
    for (const Transform* t = &hit->gameObject().transform(); t; t = t->parent(), ++depth) {
        const GameObject& object = t->gameObject();
        if (!target.button)
            if (auto* button = object.GetComponent<Button>(); button && button->isActiveAndEnabled()) {
                target.button = button;
                target.buttonDepth = depth;
            }
        if (!target.handler)
            for (const auto& c : object.Components())
                if (auto* handler = dynamic_cast<PointerHandler*>(c.get());
                    handler && c->isActiveAndEnabled()) {
                    target.handler = handler;
                    target.handlerComponent = c.get();
                    target.handlerDepth = depth;
                    break;
                }
        if (target.button && target.handler) break;
    }
    return target;
}

void EventSystem::Update() { Process(); }

void EventSystem::OnDisable() {
    for (Pointer& p : pointers)
        if (Button* b = p.button.Get()) b->PointerUp(false);
    pointers.clear();
}

void EventSystem::Process() {
    if (current() != this) return;
    Runtime& rt = gameObject().runtime();
    const Input& input = rt.input;
    const Vector2 screen = input.screenSize;
    // Must come before the pointers are handled: the ray casts in Down and Up test the rectangles
    // written here.
    UpdateUiRects(screen);

    if (!input.mouseAsTouch) {
        const Vector2 at = ToDraw(input.mousePosition(), screen);
        // All three mouse states can be true in one frame. Held at the end means a release and
        // then a new press, so Up runs before Down and the last line is skipped; not held means a
        // whole click, so Down runs before Up.
        const bool down = input.GetMouseButtonDown(), up = input.GetMouseButtonUp();
        // A click inside one frame: down first, unless the button is held again after it.
        if (down && up && input.GetMouseButton()) Up(kMousePointer, at, false);
        if (down) Down(kMousePointer, at);
        if (input.GetMouseButton() && !down) Held(kMousePointer, at);
        if (up && !(down && input.GetMouseButton())) Up(kMousePointer, at, false);
    }
    for (const Touch& touch : input.touches()) {
        const Vector2 at = ToDraw(touch.position, screen);
        switch (touch.phase) {
        case TouchPhase::Began:
            Down(touch.fingerId, at);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger already down when this system woke is left to the game.
            Held(touch.fingerId, at);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // A tap that began and ended between two frames.
            if (!Find(touch.fingerId) && touch.phase == TouchPhase::Ended) Down(touch.fingerId, at);
            Up(touch.fingerId, at, touch.phase == TouchPhase::Canceled);
            break;
        }
    }
}

EventSystem::Pointer* EventSystem::Find(int id) {
    for (Pointer& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

PointerEvent EventSystem::EventFor(const Pointer& pointer, Vector2 position) const {
    return {pointer.id, position, pointer.pressPosition, position - pointer.lastPosition};
}

void EventSystem::Down(int id, Vector2 position) {
    if (Find(id)) Up(id, position, true);
    const PointerTarget target = FindPointerTarget(position, gameObject().runtime().input.screenSize);
    Pointer pointer;
    pointer.id = id;
    pointer.pressPosition = pointer.lastPosition = position;
    // The smaller depth is the nearer control, and a tie goes to the button. A handler further out
    // is remembered only if it takes over drags.
    const bool buttonFirst = target.button && (!target.handler || target.buttonDepth <= target.handlerDepth);
    if (buttonFirst) {
        pointer.button = target.button->refAs<Button>();
        if (target.handler && target.handler->TakesOverDrags())
            pointer.takeover = target.handlerComponent->ref();
    } else if (target.handler) {
        pointer.handler = target.handlerComponent->ref();
    }
    // Kept even when nothing was hit: the pointer belongs to the game (a swipe) until it lifts,
    // and must not click a control it ends over.
    pointers.push_back(pointer);
    if (buttonFirst)
        target.button->PointerDown();
    else if (target.handler)
        target.handler->OnPointerDown(EventFor(pointer, position));
}

void EventSystem::Held(int id, Vector2 position) {
    Pointer* pointer = Find(id);
    if (!pointer) return;
    Runtime& rt = gameObject().runtime();
    if (Component* takeover = pointer->takeover.Get(); takeover && pointer->button) {
        const auto* rect = takeover->gameObject().GetComponent<RectTransform>();
        const float scale = rect ? rect->ScaleFactor(rt.input.screenSize) : 1.0f;
        const Vector2 travel = position - pointer->pressPosition;
        // Both sides are squared, and the threshold is scaled to screen pixels: with dragThreshold
        // 20 and scale 0.5 the pointer must travel more than 10 pixels, a squared travel above
        // 100.
        if (travel.SqrMagnitude() > dragThreshold * scale * dragThreshold * scale) {
            // The press was the start of a scroll after all.
            if (Button* b = pointer->button.Get()) b->PointerUp(false);
            pointer->button = Ref<Button>();
            // From here the press belongs to the handler: it gets OnPointerDown at the original
            // press point, then OnDrag below in the same frame. Emptying takeover keeps the switch
            // from happening twice.
            pointer->handler = pointer->takeover;
            pointer->takeover = Ref<Component>();
            if (auto* handler = dynamic_cast<PointerHandler*>(takeover))
                handler->OnPointerDown(EventFor(*pointer, pointer->pressPosition));
        }
    }
    if (Component* c = pointer->handler.Get())
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) handler->OnDrag(EventFor(*pointer, position));
    // Looked up again because OnDrag runs the control's own code, which may have changed the list.
    if ((pointer = Find(id))) pointer->lastPosition = position;
}

void EventSystem::Up(int id, Vector2 position, bool cancelled) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers.end()) return;
    // Copied and erased before a control is called, so the calls below work from the copy whatever
    // they do to the list.
    const Pointer pointer = *it;
    pointers.erase(it);
    if (Button* button = pointer.button.Get()) {
        bool over = false;
        if (!cancelled) {
            // A button nested in the pressed one also counts as over it. A cancelled press skips
            // the ray cast and releases the button with false; a handler gets OnPointerUp either
            // way.
            const PointerTarget target = FindPointerTarget(position, gameObject().runtime().input.screenSize);
            over = target.button == button ||
                   (target.button && IsWithin(target.button->gameObject(), button->gameObject()));
        }
        button->PointerUp(over);
    }
    if (Component* c = pointer.handler.Get())
        if (auto* handler = dynamic_cast<PointerHandler*>(c))
            handler->OnPointerUp(EventFor(pointer, position));
}

} // namespace engine
