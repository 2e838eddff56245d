/*
 * Draws the lessons' pictures as plain shapes and words, worked out afresh from `t` and `alpha` on
 * each call, with no animation state kept in between. Picture picks a drawing by prompt name and
 * then by the player's controls; the drawings share the key cap, phone, arrow and label helpers.
 * Sizes are fractions of the box, so a picture scales with it. Later shapes cover earlier ones, so
 * shadows come first and labels last. Label also reports the size of its words back through the
 * paint.
 */
#include "game/tutorial/TutorialDrawings.h"

#include "engine/render/DrawList.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiStyle.h"
#include "game/input/KeyBindings.h"

#include <algorithm>
#include <cmath>

namespace topout {

// The setting is stored as text and outranks the device, so a desktop with the on-screen buttons
// switched on gets Buttons. It is read on each call, so a change shows the next time a caller
// asks.
Controls CurrentControls() {
    engine::Runtime& rt = engine::Runtime::Current();
    if (rt.settings().GetString("VirtualButtons", "False") == "True") return Controls::Buttons;
    return rt.input.deviceKind == engine::DeviceKind::Desktop ? Controls::Keys : Controls::Swipes;
}

namespace tutorial_drawings {

namespace {

using engine::Color;
using engine::UiBox;
using engine::UiPaint;
using engine::Vector2;
using engine::ui_style::WithAlpha;

const Color kFinger{1, 1, 1, 0.95f};
const Color kTrail{1, 1, 1, 0.45f};
const Color kRest{1, 0.85f, 0.3f, 0.95f};
const Color kCap{0.96f, 0.97f, 0.98f, 1};
const Color kCapShadow{0.05f, 0.06f, 0.08f, 0.7f};
const Color kLabel{0.12f, 0.15f, 0.2f, 1};
// One colour for each body part throughout: its lit keys, its tinted half of the phone and its dot
// in the stance. A change here keeps them matched.
const Color kHands{0.3f, 0.75f, 1, 1};
const Color kFeet{0.35f, 0.95f, 0.45f, 1};
const Color kScreen{1, 1, 1, 0.55f};

// Pressed keys and buttons light up in the colour of what they move.
bool Pressed(float t) { return t < 0.35f; }

// Words in the pictures: on a handheld never smaller than its plain text reads.
void Label(UiPaint& paint, const std::string& text, Vector2 center, float wanted, Color color) {
    engine::TextRenderer& renderer = paint.context.text;
    // Returning here also leaves `smallestWords` alone, so words that are not drawn do not count
    // towards it.
    if (!renderer.ready() || wanted < 1) return;
    float px = std::round(wanted);
    if (engine::Runtime::Current().input.deviceKind == engine::DeviceKind::Handheld)
        px = std::max(px, engine::ui_style::kMinHandheldTextPixels);
    // Zero means no words recorded yet; a plain minimum would stay at zero. With 18 drawn and then
    // 14, it ends at 14.
    paint.smallestWords = paint.smallestWords > 0 ? std::min(paint.smallestWords, px) : px;
    // AddText is given the top of the line, so half the line height is taken off to centre the
    // words on `center`.
    const float top = center.y - renderer.LineHeight(px, true) / 2;
    renderer.AddText(paint.context.list, text, {std::round(center.x), std::round(top)}, px, color,
                     engine::TextAlign::Center, true);
}

// A triangle pointing `dir` (y down) around `center`.
void Arrow(engine::ShapeBuilder& shapes, Vector2 center, Vector2 dir, float size, Color color) {
    // `across` is `dir` turned a quarter. Pointing up, {0, -1}, with size 10 around the origin,
    // the tip is at (0, -10) and the base corners at (8, 6) and (-8, 6). `dir` should have length
    // one, as it scales the triangle too.
    const Vector2 across{-dir.y, dir.x};
    const Vector2 points[] = {center + dir * size, center - dir * (size * 0.6f) + across * size * 0.8f,
                              center - dir * (size * 0.6f) - across * size * 0.8f};
    shapes.ConvexPolygon(points, color);
}

// One key cap: a label, or an arrow when `label` is empty.
void KeyCap(UiPaint& paint, Vector2 min, Vector2 size, const std::string& label, Vector2 arrow, bool down,
            Color lit, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const float radius = std::min(size.x, size.y) * 0.18f;
    // A pressed cap sinks by 0.7 of the shadow's offset, so a rim of shadow stays visible. At 50
    // pixels tall the shadow lies 5 lower and the pressed cap 3.5.
    const float depth = size.y * 0.1f;
    const Vector2 at = min + Vector2{0, down ? depth * 0.7f : 0};
    shapes.RoundedRect(min + Vector2{0, depth}, size, radius, WithAlpha(kCapShadow, alpha));
    shapes.RoundedRect(at, size, radius, WithAlpha(down ? lit : kCap, alpha));
    // Taken from the sunken position, so the label or arrow moves down with the cap.
    const Vector2 center = at + size * 0.5f;
    if (label.empty())
        Arrow(shapes, center, arrow, std::min(size.x, size.y) * 0.22f, WithAlpha(kLabel, alpha));
    else
        Label(paint, label, center, std::min(size.y * 0.42f, size.x * 0.3f), WithAlpha(kLabel, alpha));
}

// A phone seen from the front, its halves split by a faint line; the half that steers `feet`
// (left) or the hands (right) tinted. Returns the box of that half.
UiBox Phone(UiPaint& paint, const UiBox& box, int tintedHalf, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    // As wide as the box allows, up to a little wider than tall: its two halves are what counts.
    const float h = box.size.y * 0.92f, w = std::min(box.size.x * 0.92f, h * 1.2f);
    // A box of 200 by 100 gives h = 92 and w = min(184, 110.4) = 110.4, centred in the box. In a
    // narrow box the width limit wins and the phone becomes taller than wide.
    const Vector2 min = box.center() - Vector2{w, h} * 0.5f;
    shapes.RoundedRectOutline(min, {w, h}, w * 0.12f, std::max(2.0f, w * 0.035f), WithAlpha(kScreen, alpha));
    UiBox half{min + Vector2{tintedHalf == 1 ? w * 0.5f : 0, 0} + Vector2{w * 0.04f, h * 0.04f},
               {w * 0.46f, h * 0.92f}};
    // With -1 neither half is tinted, yet the left half's box is still returned; the jump pictures
    // rely on that to place the resting finger.
    if (tintedHalf >= 0)
        shapes.RoundedRect(half.min, half.size, w * 0.06f,
                           WithAlpha(tintedHalf == 1 ? kHands : kFeet, alpha * 0.28f));
    // Drawn after the tint, so the dividing line stays on top of it. The one-pixel minimum keeps
    // it from thinning away on a small phone.
    shapes.Line(min + Vector2{w * 0.5f, h * 0.06f}, min + Vector2{w * 0.5f, h * 0.94f}, std::max(1.0f, w * 0.012f),
                WithAlpha(kScreen, alpha * 0.6f));
    return half;
}

// Works like KeyCap with a circle: the shadow lies 0.12 of the radius lower, a pressed button
// sinks 0.08, and its word sinks with it.
void JumpButton(UiPaint& paint, Vector2 center, float radius, bool down, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    shapes.Circle(center + Vector2{0, radius * 0.12f}, radius, WithAlpha(kCapShadow, alpha));
    shapes.Circle(center + Vector2{0, down ? radius * 0.08f : 0}, radius,
                  WithAlpha(down ? engine::ui_style::kAccent : kCap, alpha));
    Label(paint, "JUMP", center + Vector2{0, down ? radius * 0.08f : 0}, radius * 0.42f, WithAlpha(kLabel, alpha));
}

} // namespace

void Swipe(UiPaint& paint, const UiBox& box, float t, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    // The finger's radius also insets both ends of the path, so the circle stays inside the box.
    // The path runs from the bottom to the top, since y grows downwards.
    const float r = std::min(box.size.x, box.size.y) * 0.13f;
    const Vector2 from{box.center().x, box.max().y - r}, to{box.center().x, box.min.y + r};
    // The finger travels for the first 0.7 of the loop and fades at the top for the rest. At t =
    // 0.35 it is halfway and at full strength; at 0.85 it has arrived and is at half strength; at
    // 1 it is gone, so the jump back to the start is not seen.
    const float k = std::min(t / 0.7f, 1.0f);
    const Vector2 at = from + (to - from) * k;
    const float fade = alpha * (1 - std::max(0.0f, t - 0.7f) / 0.3f);
    shapes.Line(from, at, r * 0.6f, WithAlpha(kTrail, fade));
    shapes.Circle(at, r, WithAlpha(kFinger, fade));
    Arrow(shapes, to, {0, -1}, r * 0.7f, WithAlpha(kTrail, fade));
}

void RestingFinger(UiPaint& paint, Vector2 center, float radius, float t, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    shapes.Circle(center, radius, WithAlpha(kRest, alpha));
    // The ring grows from 1.3 to 1.9 radii while it fades to nothing, so the loop restarts without
    // a visible jump. It reaches well past `radius`, which the caller has to leave room for.
    shapes.Ring(center, radius * (1.3f + 0.6f * t), radius * 0.15f, WithAlpha(kRest, alpha * (1 - t)));
}

// A key's cap: an arrow key shows its arrow, any other key its name.
void BoundCap(UiPaint& paint, Vector2 min, Vector2 size, const KeyBindings& keys, Action action, bool down, Color lit,
              float alpha) {
    const engine::Key key = keys.KeyFor(action);
    const Vector2 arrow = key == engine::Key::Up     ? Vector2{0, -1}
                          : key == engine::Key::Down ? Vector2{0, 1}
                          : key == engine::Key::Left ? Vector2{-1, 0}
                          : key == engine::Key::Right ? Vector2{1, 0}
                                                      : Vector2{};
    // A zero vector marks a key that is not an arrow. For an arrow key the label is left empty,
    // which is what makes KeyCap draw the arrow.
    const bool isArrow = arrow.x != 0 || arrow.y != 0;
    KeyCap(paint, min, size, isArrow ? "" : keys.Label(action), arrow, down, lit, alpha);
}

void KeyCross(UiPaint& paint, const UiBox& box, bool feet, const KeyBindings& keys, float t, float alpha) {
    // Three keys and two gaps take 3.24 s across, two keys and one gap 2.12 s down; the divisors
    // are a little larger to leave room for the shadow. A box of 330 by 235 gives s = 100 and a
    // cross of 324 by 212.
    const float s = std::min(box.size.x / 3.3f, box.size.y / 2.35f);
    const float gap = s * 0.12f;
    const Vector2 origin = box.center() - Vector2{1.5f * s + gap, s + gap * 0.5f};
    const Color lit = feet ? kFeet : kHands;
    // Column and row in the cross, then the action for each body part. The order of the entries is
    // also the order in which the keys light up: up, left, down, right.
    const struct {
        int col, row;
        Action hands, feet;
    } caps[] = {{1, 0, Action::HandsUp, Action::FeetUp},
                {0, 1, Action::HandsLeft, Action::FeetLeft},
                {1, 1, Action::HandsDown, Action::FeetDown},
                {2, 1, Action::HandsRight, Action::FeetRight}};
    // Each key goes down in turn: any of them moves the body part.
    const int down = std::clamp(static_cast<int>(t * 4), 0, 3);
    for (int i = 0; i < 4; ++i) {
        const auto& cap = caps[i];
        const Vector2 min = origin + Vector2{static_cast<float>(cap.col) * (s + gap), static_cast<float>(cap.row) * (s + gap)};
        BoundCap(paint, min, {s, s}, keys, feet ? cap.feet : cap.hands, i == down, lit, alpha);
    }
}

void SpaceBar(UiPaint& paint, const UiBox& box, const KeyBindings& keys, float t, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const Vector2 size{box.size.x * 0.9f, std::min(box.size.y * 0.42f, box.size.x * 0.3f)};
    const Vector2 min = box.center() - size * 0.5f;
    // Drawn with no label and no arrow direction, because the key's name has to sit higher than
    // the centre to leave room for the charge bar. The arrow's corners then all fall on one point.
    KeyCap(paint, min, size, "", {}, true, engine::ui_style::kAccent, alpha);
    // The charge filling under the label.
    const float fill = std::min(t / 0.6f, 1.0f);
    // The bar is full at t = 0.6 and stays so for the rest of the loop; at 0.3 it is half full.
    // The faint track goes first, and the fill covers it from the left.
    const Vector2 barMin = min + Vector2{size.x * 0.1f, size.y * 0.72f};
    shapes.RoundedRect(barMin, {size.x * 0.8f, size.y * 0.12f}, size.y * 0.06f, WithAlpha(kCapShadow, alpha * 0.5f));
    shapes.RoundedRect(barMin, {size.x * 0.8f * fill, size.y * 0.12f}, size.y * 0.06f, WithAlpha(kCap, alpha));
    Label(paint, keys.Label(Action::Jump), min + Vector2{size.x * 0.5f, size.y * 0.42f}, size.y * 0.34f,
          WithAlpha(kLabel, alpha));
}

void ButtonCross(UiPaint& paint, const UiBox& box, bool feet, float t, float alpha) {
    // The panel's look: keys round a label naming the body part, each pressed in turn.
    const float s = std::min(box.size.x, box.size.y) * 0.3f;
    const Color lit = feet ? kFeet : kHands;
    // Clockwise from the top. Each entry gives a button's place, the way its arrow points and its
    // turn to light up.
    const Vector2 dirs[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // t = 0.6 gives button 2. The clamp matters at t = 1, where the product is 4, one past the
    // last button.
    const int down = std::clamp(static_cast<int>(t * 4), 0, 3);
    for (int i = 0; i < 4; ++i) {
        const Vector2 center = box.center() + dirs[i] * (s * 1.12f);
        if (!feet) {
            KeyCap(paint, center - Vector2{s, s} * 0.5f, {s, s}, "", dirs[i], i == down, lit, alpha);
            continue;
        }
        // The feet's buttons are round.
        engine::ShapeBuilder& shapes = paint.context.shapes;
        // These do not sink when pressed as the square caps do; only the colour changes.
        shapes.Circle(center + Vector2{0, s * 0.08f}, s * 0.5f, WithAlpha(kCapShadow, alpha));
        shapes.Circle(center, s * 0.5f, WithAlpha(i == down ? lit : kCap, alpha));
        Arrow(shapes, center, dirs[i], s * 0.22f, WithAlpha(kLabel, alpha));
    }
    Label(paint, feet ? "FEET" : "HANDS", box.center(), s * 0.26f, WithAlpha(kFinger, alpha));
}

void RestStance(UiPaint& paint, const UiBox& box, float alpha) {
    engine::ShapeBuilder& shapes = paint.context.shapes;
    const float r = std::min(box.size.x, box.size.y) * 0.12f;
    const Vector2 hands = box.center() - Vector2{0, box.size.y * 0.2f};
    const Vector2 feet = box.center() + Vector2{0, box.size.y * 0.12f};
    // The line goes first so that the two dots cover its ends. In a box 100 tall the hands are at
    // 30, the feet at 62 and the words at 86 from the top.
    shapes.Line(hands, feet, r * 0.35f, WithAlpha(kScreen, alpha));
    shapes.Circle(hands, r, WithAlpha(kHands, alpha));
    shapes.Circle(feet, r, WithAlpha(kFeet, alpha));
    Label(paint, "feet under hands", box.center() + Vector2{0, box.size.y * 0.36f}, box.size.y * 0.1f,
          WithAlpha(kFinger, alpha));
}

bool Picture(UiPaint& paint, const UiBox& box, const std::string& name, Controls controls, const KeyBindings& keys,
             float t, float alpha) {
    // The names follow the half of the phone that is swiped: left steers the feet, right the
    // hands. With keys or buttons the same flag selects the body part.
    const bool feetSwipe = name == "swipeLeft";
    if (name == "swipeLeft" || name == "swipeRight") {
        if (controls == Controls::Keys) KeyCross(paint, box, feetSwipe, keys, t, alpha);
        else if (controls == Controls::Buttons) ButtonCross(paint, box, feetSwipe, t, alpha);
        else Swipe(paint, Phone(paint, box, feetSwipe ? 0 : 1, alpha), t, alpha);
        return true;
    }
    if (name == "jumpCharge" || name == "jumpTrigger") {
        const bool trigger = name == "jumpTrigger";
        if (controls == Controls::Keys) {
            // The trigger picture halves the box, jump key above and direction key below; the
            // charge picture gives all of it to the jump key.
            UiBox top = box, bottom = box;
            top.size.y = bottom.size.y = box.size.y * (trigger ? 0.5f : 1.0f);
            bottom.min.y += top.size.y;
            // For the trigger the bar is held full, since the charge is done by the time a
            // direction is pressed.
            SpaceBar(paint, top, keys, trigger ? 1.0f : t, alpha);
            if (trigger) {
                const float s = std::min(bottom.size.x, bottom.size.y) * 0.7f;
                BoundCap(paint, bottom.center() - Vector2{s, s} * 0.5f, {s, s}, keys, Action::HandsUp, Pressed(t), kHands,
                         alpha);
            }
        } else if (controls == Controls::Buttons) {
            // In a box of 200 by 100, r is 20 and the button moves left to 74, so its edge at 94
            // stays clear of the direction buttons, which take the right half from 100.
            const float r = std::min(box.size.x, box.size.y) * 0.2f;
            JumpButton(paint, box.center() - Vector2{trigger ? r * 1.3f : 0, 0}, r, true, alpha);
            if (trigger) {
                UiBox side = box;
                side.min.x = box.center().x;
                side.size.x = box.size.x * 0.5f;
                ButtonCross(paint, side, false, t, alpha);
            }
        } else {
            const UiBox left = Phone(paint, box, -1, alpha);
            const float r = left.size.x * 0.2f;
            RestingFinger(paint, left.center(), r, t, alpha);
            if (trigger) {
                UiBox right = left;
                // The halves start half a phone apart, and each is 0.46 of the phone wide, so the
                // step is 0.5 / 0.46, about 1.09 half-widths.
                right.min.x += left.size.x * 1.09f;
                Swipe(paint, right, t, alpha);
            }
        }
        return true;
    }
    // The same still picture for all controls, as the stance does not depend on how the player
    // steers.
    if (name == "jumpCondition") {
        RestStance(paint, box, alpha);
        return true;
    }
    return false;
}

} // namespace tutorial_drawings

} // namespace topout
