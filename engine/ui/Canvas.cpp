/*
 * Relates reference pixels to the window and draws the element tree below a canvas. Reference
 * picks the resolution, ScaleFactor compares it with the window, and Size divides the window by
 * that scale, so all three must be asked with the same screen size. LateUpdate refreshes the
 * pointer rectangles, while Draw walks the tree and hands alpha and clip down each branch.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiStyle.h"

#include <algorithm>

namespace engine {

Canvas::Canvas() { sortingOrder = ui_style::kUiSortingOrder; }

void Canvas::FollowDevice(DeviceKind device) {
    wideReference = device == DeviceKind::Handheld ? Vector2{kReferenceScreen.y, kReferenceScreen.x} : Vector2{};
}

Vector2 Canvas::Reference(Vector2 screenSize) const {
    const bool wide = screenSize.x > screenSize.y && wideReference.x > 0 && wideReference.y > 0;
    return wide ? wideReference : referenceResolution;
}

float Canvas::ScaleFactor(Vector2 screenSize) const {
    const Vector2 reference = Reference(screenSize);
    // Written as a negated test so that NaN is caught along with zero and negative sides, before
    // the divisions below.
    if (!(reference.x > 0) || !(reference.y > 0)) return 1;
    const float byWidth = screenSize.x / reference.x, byHeight = screenSize.y / reference.y;
    switch (scaleMode) {
    case ScaleMode::MatchWidth:
        return byWidth;
    case ScaleMode::MatchHeight:
        return byHeight;
    case ScaleMode::Fit:
        break;
    }
    // A 1920 x 1080 window against a 1080 x 1920 reference gives ratios 1.78 and 0.5625; the
    // smaller wins, and Size becomes about 3413 x 1920.
    return std::min(byWidth, byHeight);
}

Vector2 Canvas::Size(Vector2 screenSize) const {
    const float scale = ScaleFactor(screenSize);
    return scale > 0 ? screenSize / scale : Vector2{};
}

float Canvas::DefaultScale(Vector2 screenSize) { return ReferenceScale(screenSize); }

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

// The layout covers every canvas, so the first canvas of a frame does it for all of them.
void Canvas::LateUpdate() {
    Runtime& rt = gameObject().runtime();
    // The frame mark is held by the runtime and taken by reference, which is how one canvas's
    // update stops the others.
    long& laidOut = rt.registries().uiLaidOutFrame;
    if (rt.time().frameCount == laidOut) return;
    laidOut = rt.time().frameCount;
    UpdateUiRects(rt.input.screenSize);
}

void Canvas::Draw(DrawContext& context) { DrawTree(transform(), context, 1, nullptr); }

void Canvas::DrawTree(Transform& node, DrawContext& context, float alpha, const UiBox* clip) {
    GameObject& object = node.gameObject();
    if (object.destroyed() || !object.activeSelf()) return;
    // A canvas inside this one draws its own tree at its own order.
    if (&node != &transform() && object.GetComponent<Canvas>()) return;
    // Groups are gathered before any graphic draws, so component order on the object does not
    // matter. Several groups multiply (0.5 and 0.5 give 0.25), and alpha is this call's own copy,
    // so siblings are unaffected.
    for (const auto& c : object.Components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            group && !group->destroyed() && group->enabled())
            alpha *= group->alpha;
    if (alpha <= 0) return;
    for (const auto& c : object.Components())
        if (auto* graphic = dynamic_cast<UiGraphic*>(c.get()); graphic && graphic->isActiveAndEnabled())
            graphic->DrawInCanvas(context, alpha, clip);

    // Worked out after the object's own graphics, so a mask cuts its children and not itself. The
    // box lives on this call's stack, which outlasts the recursion that points to it.
    UiBox cut;
    const RectMask* mask = object.GetComponent<RectMask>();
    const RectTransform* viewport = object.GetComponent<RectTransform>();
    if (mask && mask->enabled() && viewport) {
        const UiBox box = viewport->ScreenRect(context.screenSize);
        cut = clip ? clip->Intersect(box) : box;
        clip = &cut;
        if (cut.Empty()) return;
    }
    for (Transform* child : node.children())
        DrawTree(*child, context, alpha, clip);
}

} // namespace engine
