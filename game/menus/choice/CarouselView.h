#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>

namespace topout {

// A horizontal scroll view that tells its page when a drag starts, moves and ends, so the page
// can snap the carousel to a card once the finger lets go.
class CarouselView : public engine::ScrollView {
public:
    std::function<void()> onDragStart, onDrag, onEndDrag;

    CarouselView();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};

} // namespace topout
