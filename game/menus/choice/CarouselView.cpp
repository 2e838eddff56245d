#include "game/menus/choice/CarouselView.h"

namespace topout {

CarouselView::CarouselView() {
    vertical = false;
    horizontal = true;
    // The page eases the cards into place; a fling would fight it.
    inertia = false;
}

void CarouselView::OnPointerDown(const engine::PointerEvent& event) {
    ScrollView::OnPointerDown(event);
    if (onDragStart) onDragStart();
}

void CarouselView::OnDrag(const engine::PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (onDrag) onDrag();
}

void CarouselView::OnPointerUp(const engine::PointerEvent& event) {
    ScrollView::OnPointerUp(event);
    if (onEndDrag) onEndDrag();
}

} // namespace topout
