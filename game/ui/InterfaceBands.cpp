/*
 * Fits up to four bands to the room the interface takes and works out what part of the screen
 * stays open between them. Each LateUpdate reads the insets first, resizes the bands, then
 * measures the open view from the new rectangles and passes it to the renderer. View can also be
 * called on its own and reads the bands as they stand at that moment.
 */
#include "game/ui/InterfaceBands.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"

#include <algorithm>

namespace topout {

namespace {

// A band across (`across`: its height) or down the screen (its width).
void Size(engine::GameObject* band, float pixels, engine::Vector2 screen, bool across = true) {
    if (!band) return;
    auto* rect = band->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float scale = rect->ScaleFactor(screen);
    // Written as a negated test so that NaN is turned away along with zero and negative scales;
    // the band then keeps its previous size. With a scale of 2, 120 pixels become a size of 60.
    if (!(scale > 0)) return;
    if (across)
        rect->sizeDelta = {0, pixels / scale};
    else
        rect->sizeDelta = {pixels / scale, 0};
}

} // namespace

engine::UiBox InterfaceBands::View(engine::Vector2 screen) const {
    float from = 0, to = screen.y;
    // A band hidden with the climb's interface (a replay over the success page) covers nothing.
    const auto drawn = [&](const engine::GameObject* band) -> const engine::RectTransform* {
        return band && band->activeInHierarchy() && engine::GroupAlpha(*band) > 0
                   ? band->GetComponent<engine::RectTransform>()
                   : nullptr;
    };
    // A band that is not drawn leaves its edge of the view at the screen's own edge.
    if (const engine::RectTransform* rect = drawn(top.Get())) from = rect->ScreenRect(screen).max().y;
    if (const engine::RectTransform* rect = drawn(bottom.Get())) to = rect->ScreenRect(screen).min.y;
    float leftEdge = 0, rightEdge = screen.x;
    if (const engine::RectTransform* rect = drawn(left.Get())) leftEdge = rect->ScreenRect(screen).max().x;
    if (const engine::RectTransform* rect = drawn(right.Get())) rightEdge = rect->ScreenRect(screen).min.x;
    // Bands that overlap give a size of zero, never a negative one: from 500 and to 400 yield
    // height 0, with the top still at 500.
    return {{leftEdge, from}, {std::max(0.0f, rightEdge - leftEdge), std::max(0.0f, to - from)}};
}

void InterfaceBands::LateUpdate() {
    if (!insets) return;
    const engine::Vector2 screen = engine::Runtime::Current().input.screenSize;
    const engine::Vector2 taken = insets();
    Size(top.Get(), taken.x, screen);
    Size(bottom.Get(), taken.y, screen);
    const float side = sides ? sides() : 0;
    Size(left.Get(), side, screen, false);
    Size(right.Get(), side, screen, false);
    // Must come after the sizing, since View reads the rectangles set just above.
    HideBehind(screen);
}

void InterfaceBands::HideBehind(engine::Vector2 screen) const {
    engine::Renderer* renderer = gameObject().runtime().renderer();
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!renderer || !canvas || !canvas->isActiveAndEnabled()) return;
    // Only bands of solid paint hide anything: not while one fades.
    for (const engine::Ref<engine::GameObject>* band : {&top, &bottom, &left, &right}) {
        const engine::GameObject* object = band->Get();
        if (!object || !object->activeInHierarchy()) continue;
        const auto* image = object->GetComponent<engine::Image>();
        // One band that is not fully opaque drops the request for the whole frame, because the
        // view is a single rectangle and cannot leave out one side.
        if (!image || !image->isActiveAndEnabled() || image->color.a < 1 || engine::GroupAlpha(*object) < 1) return;
    }
    const engine::UiBox view = View(screen);
    renderer->HideOutside(view.min, view.max(), canvas->sortingOrder, gameObject().runtime().time().frameCount);
}

} // namespace topout
