#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Button;
class PointerHandler;
struct PointerEvent;

// Turns the mouse and every finger into presses on the interface, once a frame: a pointer
// going down over a control (the topmost hit of the UI ray cast, or the nearest control above
// the hit element) presses it, going up clicks it when it is still over the same control. With
// the mouse acting as a finger (handheld mode on a desktop) only the finger counts. The first
// live event system of the run does the work; further ones stay idle.
class EventSystem : public Component {
public:
    // Reference pixels a press inside a scroll view travels before the scroll view takes it over.
    float dragThreshold;

    EventSystem();

    // The event system that handles the pointers; nullptr when none is live.
    static EventSystem* current();
    // Pointers that are down, over a control or not.
    size_t activePointers() const { return pointers.size(); }

    // Runs one frame of pointer handling (the Update step); for tests.
    void Process();

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        int id = 0;
        Ref<Button> button;
        Ref<Component> handler;
        // The scroll view around the pressed button, taking over once the pointer travels.
        Ref<Component> takeover;
        Vector2 pressPosition;
        Vector2 lastPosition;
    };

    Pointer* Find(int id);
    void Down(int id, Vector2 position);
    void Held(int id, Vector2 position);
    void Up(int id, Vector2 position, bool cancelled);
    PointerEvent EventFor(const Pointer& pointer, Vector2 position) const;

    std::vector<Pointer> pointers;
    static Ref<EventSystem> live;
};

// The control a press at a screen point (top-left origin) would reach: the nearest Button and
// the nearest pointer handler on the hit element or above it.
struct PointerTarget {
    Button* button = nullptr;
    PointerHandler* handler = nullptr;
    Component* handlerComponent = nullptr;
    // Levels above the hit element; the nearer of the two takes the press.
    int buttonDepth = -1;
    int handlerDepth = -1;
};
PointerTarget FindPointerTarget(Vector2 drawPoint, Vector2 screenSize);

} // namespace engine
