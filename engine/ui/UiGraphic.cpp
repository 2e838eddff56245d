/*
 * Prepares the drawing state that interface elements share, then calls their DrawUi. An element
 * reaches Render either from its own Draw, which gathers group alpha and mask itself, or from
 * DrawInCanvas, which is handed both. Render works out the box and scale, resets the shape state
 * and holds any clip for the length of the call.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds outward so partly covered edge pixels are kept: 10.4 to 20.2 becomes 10 to 21, width 11.
ClipRect ToClip(const UiBox& box) {
    const int x0 = static_cast<int>(std::floor(box.min.x)), y0 = static_cast<int>(std::floor(box.min.y));
    const int x1 = static_cast<int>(std::ceil(box.max().x)), y1 = static_cast<int>(std::ceil(box.max().y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ClipRect Intersect(ClipRect a, ClipRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give a size of zero, never a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

// Saves the clip in force before narrowing it. Nested clips must end in reverse order, as scopes
// do, for each to restore the right one.
ScopedUiClip::ScopedUiClip(DrawList& list, const UiBox& box) : target(list), had(list.clipped()) {
    const ClipRect old = list.clip();
    previous[0] = old.x;
    previous[1] = old.y;
    previous[2] = old.width;
    previous[3] = old.height;
    list.SetClip(had ? Intersect(old, ToClip(box)) : ToClip(box));
}

ScopedUiClip::~ScopedUiClip() {
    if (had)
        target.SetClip({previous[0], previous[1], previous[2], previous[3]});
    else
        target.ResetClip();
}

UiGraphic::UiGraphic() { sortingOrder = ui_style::kUiSortingOrder; }

// Nested groups multiply: two at 0.5 give 0.25. Destroyed or disabled groups count as absent.
float GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().Components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group && !group->destroyed() && group->enabled())
                alpha *= group->alpha;
    return alpha;
}

bool GroupsInteractable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().Components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group && !group->destroyed() && group->enabled() && !group->interactable)
                return false;
    return true;
}

void UiGraphic::Draw(DrawContext& context) {
    // Without this return an element under a canvas would be drawn twice.
    if (Canvas::Of(gameObject())) return; // its canvas draws it, in tree order
    UiBox clip;
    const bool masked = MaskAbove(gameObject(), context.screenSize, clip);
    Render(context, GroupAlpha(gameObject()), masked ? &clip : nullptr);
}

void UiGraphic::DrawInCanvas(DrawContext& context, float groupAlpha, const UiBox* clip) {
    Render(context, groupAlpha, clip);
}

void UiGraphic::Render(DrawContext& context, float groupAlpha, const UiBox* clip) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || groupAlpha <= 0) return;
    if (clip && clip->Empty()) return;
    UiPaint paint{context, rect->ScreenRect(context.screenSize), rect->ScaleFactor(context.screenSize),
                  groupAlpha};
    // Each element starts afresh, as the renderer starts each graphic.
    context.shapes.ResetTransform();
    context.shapes.SetFeather(1);
    if (!clip) return DrawUi(paint);
    // Needs a name: an unnamed temporary would restore the old clip before DrawUi ran.
    ScopedUiClip cut(context.list, *clip);
    DrawUi(paint);
}

} // namespace engine
