#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class GameObject;
class UiPage;

// The keyboard and the gamepad on the interface, once a frame. The keys act on the topmost
// usable page: the first of `layers` (interface roots, topmost first) that holds a usable
// control, and within it the page of the focused control, else the page of the control drawn
// last. That page is the innermost `UiPage` around the control; without one, the outermost
// object with a canvas group between the control and its root (the root itself when there is
// none).
//
// Return (A) presses the focused control, else the page's default one; Escape (B, Start)
// cancels the page (`UiPage::Cancel`, else its cancelling control is pressed; a cancelling
// control that asks for it is focused by the first Escape, pressed by the second); the arrows
// (the D-pad, the left stick) move the focus to the nearest usable control of the page in their
// direction (the first arrow focuses the default control, else the first one), except that
// left and right step a focused slider. A mouse moving over a control of the page focuses it.
// On a page that leaves the arrows to the climber (`UiPage::arrowsToClimber`, or `climbLayer`
// for a layer without pages) only Return and Escape act (Start on a pad), and nothing there
// takes the focus.
class FocusNavigator : public Component {
public:
    std::vector<Ref<GameObject>> layers;
    Ref<GameObject> climbLayer;

    int UpdateOrder() const override { return update_order::kInput; }

    // The control (a Button or a Slider) with the focus; nullptr when none has it.
    Component* focused() const { return focus.Get(); }
    // Whether the live navigator has given `control` the focus (the focus ring is drawn then).
    static bool HasFocus(const Component& control);
    // Whether the keys belong to a page of the interface now (a page other than the climb's
    // holds a usable control): the climber's keys stand down then.
    static bool KeysOnInterface();
    // Puts `layer` on top of the live navigator's layers (a card a scene brings, over the rest).
    static void AddTopLayer(Ref<GameObject> layer);

    // One frame of key handling (the Update step); for tests.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Page {
        GameObject* layer = nullptr;
        UiPage* page = nullptr; // the page's own protocol, when it has one
        bool climbing = false;  // the arrows and the mouse stay with the climber
        std::vector<Component*> controls;
    };
    Page TopPage() const;
    void Move(const Page& page, Vector2 direction);
    void Hover(const Page& page);

    Ref<Component> focus;
    Vector2 lastMouse;
    static Ref<FocusNavigator> live;
};

} // namespace engine
