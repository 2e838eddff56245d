/*
 * Works out element rectangles along two paths that have to agree. Single requests climb the
 * parents through CanvasRect and ParentRect; UpdateUiRects does the whole set of pointer
 * rectangles in one pass, with Layout remembering each object's Placement. Both place an element
 * with RectTransform::Within, but each picks the ancestor rectangle itself, so a change to that
 * choice belongs in ParentRect and Layout::Of alike. Work stays in top-left coordinates until
 * UpdateUiRects flips the result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycast.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// The rectangle the element's anchors refer to: the nearest laid-out ancestor's, else the
// whole canvas (or the whole screen in reference pixels when there is no canvas).
UiBox ParentRect(const GameObject& object, Vector2 screenSize) {
    // Ancestors with neither component are passed over. The canvas is tested first, so an object
    // with both counts as the whole canvas, as it does in CanvasRect.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& above = t->gameObject();
        if (const Canvas* canvas = above.GetComponent<Canvas>()) return {{0, 0}, canvas->Size(screenSize)};
        if (const RectTransform* rect = above.GetComponent<RectTransform>())
            return rect->CanvasRect(screenSize);
    }
    const float scale = Canvas::DefaultScale(screenSize);
    return {{0, 0}, scale > 0 ? screenSize / scale : Vector2{}};
}

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

bool Enabled(const Component* c) { return c && c->enabled(); }

} // namespace

bool UiBox::Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= min.x + size.x && point.y >= min.y && point.y <= min.y + size.y;
}

UiBox UiBox::Intersect(const UiBox& other) const {
    const Vector2 lo{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vector2 hi{std::min(max().x, other.max().x), std::min(max().y, other.max().y)};
    // Boxes that do not meet get a zero side instead of a negative one, so Empty holds: spans 0 to
    // 10 and 20 to 30 give start 20, size 0.
    return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

UiBox UiBox::Scaled(float factor) const {
    const Vector2 grown = size * factor;
    return {center() - grown * 0.5f, grown};
}

UiBox UiBox::Inset(float amount) const {
    // The corner moves by the full amount even when the size has run out: a side of 10 inset by 8
    // starts 8 further on with size 0.
    return {min + Vector2{amount, amount},
            {std::max(0.0f, size.x - 2 * amount), std::max(0.0f, size.y - 2 * amount)}};
}

void RectTransform::Pin(Vector2 anchor, Vector2 size, Vector2 offset) {
    // Sharing one point makes the offset a distance between matching corners: anchor {1, 1} and
    // offset {-20, -20} leave the element's bottom-right corner 20 inside the parent's.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 1000 wide, margins of 100 left and 50 right give a delta of -150 and a shift of
    // 25. Within then makes the width 850 and the centre 525, so the element runs from 100 to 950.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

UiBox RectTransform::CanvasRect(Vector2 screenSize) const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return {{0, 0}, canvas->Size(screenSize)};
    // ParentRect calls back into CanvasRect for the nearest laid-out ancestor, so one request
    // recurses up to the canvas or the root.
    return Within(ParentRect(gameObject(), screenSize));
}

UiBox RectTransform::Within(const UiBox& parent) const {
    const Vector2 lo = parent.min + Mul(anchorMin, parent.size);
    const Vector2 hi = parent.min + Mul(anchorMax, parent.size);
    const Vector2 size = hi - lo + sizeDelta;
    // The pivot is a fraction of the anchored span as well as of the element. With both anchors on
    // one point the span is zero and only that point and the offset count.
    const Vector2 pivotAt = lo + Mul(hi - lo, pivot) + anchoredPosition;
    // The corner uses the size before clamping, so an over-shrunk element collapses to a point
    // beside its pivot unless the pivot is on that edge: size -50 about a centre pivot at 50
    // starts at 75 with width 0.
    return {pivotAt - Mul(size, pivot), {std::max(0.0f, size.x), std::max(0.0f, size.y)}};
}

float RectTransform::ScaleFactor(Vector2 screenSize) const {
    const Canvas* canvas = Canvas::Of(gameObject());
    return canvas ? canvas->ScaleFactor(screenSize) : Canvas::DefaultScale(screenSize);
}

UiBox RectTransform::ScreenRect(Vector2 screenSize) const {
    const UiBox box = CanvasRect(screenSize);
    const float scale = ScaleFactor(screenSize);
    return {box.min * scale, box.size * scale};
}

bool MaskAbove(const GameObject& object, Vector2 screenSize, UiBox& clip) {
    bool found = false;
    // Starts at the parent, so an object's own mask does not cut it. When no mask is found, clip
    // is left as the caller passed it.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& above = t->gameObject();
        const auto* viewport = above.GetComponent<RectTransform>();
        if (!viewport || !Enabled(above.GetComponent<RectMask>())) continue;
        const UiBox box = viewport->ScreenRect(screenSize);
        clip = found ? clip.Intersect(box) : box;
        found = true;
    }
    return found;
}

UiBox VisibleScreenRect(const GameObject& object, Vector2 screenSize) {
    const auto* own = object.GetComponent<RectTransform>();
    if (!own) return {};
    const UiBox box = own->ScreenRect(screenSize);
    UiBox clip;
    return MaskAbove(object, screenSize, clip) ? box.Intersect(clip) : box;
}

namespace {

// What an object hands down to the elements below it, worked out once per object for a whole
// pass: the rectangle their anchors refer to, the canvas scale, the scroll views' cut, and
// whether a canvas group lets rays through (a hidden page), so nothing below takes hits.
struct Placement {
    // In reference pixels, while clip is in screen pixels; that lets cuts made under canvases of
    // different scales be intersected.
    UiBox reference;
    float scale = 1;
    bool clipped = false;
    UiBox clip;
    bool hidden = false;
};

bool LetsRaysThrough(const GameObject& object) {
    for (const auto& c : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group && !group->destroyed() && group->enabled() && !group->blocksRaycasts) return true;
    }
    return false;
}

// Entries are keyed by object address and not refreshed, so a Layout serves one pass over a tree
// that does not change meanwhile.
class Layout {
public:
    explicit Layout(Vector2 screen) : screen(screen) {
        const float scale = Canvas::DefaultScale(screen);
        top.reference = {{0, 0}, scale > 0 ? screen / scale : Vector2{}};
        top.scale = scale;
    }

    // What the parent of `object` hands down (the screen itself for a root).
    const Placement& Above(const GameObject& object) {
        const Transform* parent = object.transform().parent();
        return parent ? Of(parent->gameObject()) : top;
    }

    const Placement& Of(const GameObject& object) {
        if (auto found = known.find(&object); found != known.end()) return found->second;
        // Starts as a copy of the parent's placement, so scale, cut and hidden state are
        // inherited. A hidden object skips the layout and keeps the parent's rectangle, so callers
        // must check hidden before using reference.
        Placement placed = Above(object);
        if (!placed.hidden && LetsRaysThrough(object)) placed.hidden = true;
        if (!placed.hidden) {
            const auto* own = object.GetComponent<RectTransform>();
            if (const Canvas* canvas = object.GetComponent<Canvas>()) {
                placed.reference = {{0, 0}, canvas->Size(screen)};
                placed.scale = canvas->ScaleFactor(screen);
            } else if (own) {
                placed.reference = own->Within(placed.reference);
            }
            if (own && Enabled(object.GetComponent<RectMask>())) {
                const UiBox box{placed.reference.min * placed.scale, placed.reference.size * placed.scale};
                placed.clip = placed.clipped ? placed.clip.Intersect(box) : box;
                placed.clipped = true;
            }
        }
        // References to unordered_map elements survive later insertions, so a returned placement
        // stays valid while others are added.
        return known.emplace(&object, placed).first->second;
    }

private:
    Vector2 screen;
    Placement top;
    std::unordered_map<const GameObject*, Placement> known;
};

} // namespace

void UpdateUiRects(Vector2 screenSize) {
    Layout layout(screenSize);
    for (UiRect* hit : UiRect::Enabled()) {
        const GameObject& object = hit->gameObject();
        if (!object.GetComponent<RectTransform>()) continue; // placed by hand
        // Its own placement: the element's rectangle, and its own group may hide it.
        const GameObject& area = hit->pressArea ? *hit->pressArea : object;
        const Placement& own = layout.Of(area);
        // The element's own placement already includes its own mask; the parent's cut is the one
        // that applies to the element itself.
        const Placement& above = layout.Above(area);
        UiBox box;
        if (!own.hidden) {
            box = {own.reference.min * own.scale, own.reference.size * own.scale};
            if (above.clipped) box = box.Intersect(above.clip);
        }
        if (own.hidden || box.Empty()) {
            // Min above max: nothing is inside.
            hit->min = {1, 1};
            hit->max = {0, 0};
            continue;
        }
        // Flipping y swaps the edges: on a screen 1000 high, a box from 100 to 300 down becomes
        // 700 to 900 up, so the box's bottom gives min.
        hit->min = {box.min.x, screenSize.y - box.max().y};
        hit->max = {box.max().x, screenSize.y - box.min.y};
    }
}

} // namespace engine
