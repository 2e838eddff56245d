/*
 * Draws a ring on the target cell and an arrow leading to it, both fading in and out. Show sets
 * the two cells and restarts the clocks, Update moves `timeLeft` and `age` in game time, and Draw
 * derives fade and pulse from them. ArrowSpan works in cells, and its ends are projected to the
 * screen before Arrow paints them. Each shape is drawn twice, a wider rim first and the paint over
 * it.
 */
#include "game/hint/HintMarker.h"

#include "engine/render/CameraView.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Runtime.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/hint/HintStyle.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace style = hint_style;
using engine::Color;
using engine::Vector2;

namespace {

constexpr float kTau = 6.28318530717958647692f;

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The arrow's shaft and head from `tail` to `tip` (screen pixels), `grow` wider all round; on a
// short way the head takes it all.
void Arrow(engine::ShapeBuilder& s, Vector2 tail, Vector2 tip, float ppu, float grow, Color c) {
    const Vector2 along = (tip - tail).Normalized();
    const Vector2 across{-along.y, along.x};
    // Capped at the whole distance, so on a short way the base falls on the tail and not behind
    // it.
    const float head = std::min(style::kHeadLength * ppu, (tip - tail).Magnitude());
    const Vector2 base = tip - along * head;
    s.Line(tail - along * grow, base, style::kArrowWidth * ppu + 2 * grow, c);
    const float half = style::kHeadWidth * ppu * 0.5f + grow;
    const Vector2 points[] = {tip + along * grow * 1.6f, base + across * half - along * grow,
                              base - across * half - along * grow};
    s.ConvexPolygon(points, c);
}

} // namespace

HintMarker::HintMarker() { sortingOrder = style::kHintOrder; }

void HintMarker::Show(Vector2 fromCell, Vector2 toCell) {
    from = fromCell;
    to = toCell;
    timeLeft = kShowSeconds;
    age = 0;
}

void HintMarker::Hide() { timeLeft = 0; }

void HintMarker::Update() {
    if (timeLeft <= 0) return;
    const float dt = engine::Runtime::Current().time().deltaTime;
    timeLeft -= dt;
    age += dt;
}

// For a way from (0, 0) to (2, 0), a box reaching 0.5 to each side and a reach of 0.5, the start
// is at x 0.56 (0.5 plus the gap) and the end at 1.5.
bool HintMarker::ArrowSpan(Vector2 from, Vector2 to, float reach, Vector2 min, Vector2 max, Vector2& start,
                           Vector2& end) {
    const Vector2 way = to - from;
    const float length = way.Magnitude();
    if (length <= 0) return false;
    const Vector2 along = way * (1 / length);
    // How far along the way it is still on the figure.
    float leaves = 0;
    // From outside the box nothing is cut off. From inside, the nearest edge in the direction of
    // travel decides; an axis without movement is skipped, which also avoids dividing by zero.
    if (from.x >= min.x && from.x <= max.x && from.y >= min.y && from.y <= max.y) {
        leaves = length;
        if (along.x > 0) leaves = std::min(leaves, (max.x - from.x) / along.x);
        if (along.x < 0) leaves = std::min(leaves, (min.x - from.x) / along.x);
        if (along.y > 0) leaves = std::min(leaves, (max.y - from.y) / along.y);
        if (along.y < 0) leaves = std::min(leaves, (min.y - from.y) / along.y);
    }
    start = from + along * std::max(leaves + style::kArrowGap, style::kArrowStart);
    end = to - along * reach;
    // Measured along the way with its sign: when the end lies before the start the result is
    // negative and no arrow fits, where a plain distance would pass.
    return (end - start).x * along.x + (end - start).y * along.y >= style::kShortestArrow;
}

void HintMarker::Draw(engine::DrawContext& context) {
    if (timeLeft <= 0 || !context.view.camera) return;
    Vector2 tip;
    float ppu = 0;
    if (!context.view.Project({to.x, to.y, 0}, tip, ppu) || ppu <= 0) return;
    // The smaller of the two fades wins: 0.1 seconds after Show alpha is 0.4, and with 0.2 seconds
    // left it is 0.4 again.
    const float alpha = std::clamp(std::min(age / style::kFadeIn, timeLeft / style::kFadeOut), 0.0f, 1.0f);
    const Color paint = Faded(style::kPaint, alpha), rim = Faded(style::kRim, alpha);
    engine::ShapeBuilder& s = context.shapes;

    // Shifts the sine from -1..1 to 0..1, so the radius swings between 0.42 and 0.47 cells.
    const float pulse = 0.5f + 0.5f * std::sin(age * kTau * style::kPulsesPerSecond);
    const float radius = style::kRingRadius + style::kPulseGrowth * pulse;
    s.Ring(tip, radius * ppu, (style::kRingWidth + 2 * style::kRimWidth) * ppu, rim);
    s.Ring(tip, radius * ppu, style::kRingWidth * ppu, paint);

    // The figure as it hangs now; without it, the body part's cell alone.
    Vector2 min = from, max = from;
    // Without a figure the box is the single point `from`, and the arrow starts 0.1 cells from it.
    if (const ClimberFigure* figure = climber ? ClimberFigure::Shown(*climber) : nullptr) figure->CoveredBox(min, max);
    Vector2 start, end;
    // Uses the pulsing radius, so the arrow's end moves in and out with the ring.
    const float reach = radius + style::kRingWidth * 0.5f + style::kRimWidth;
    // The ring is already drawn by now, so it shows alone when there is no room for an arrow.
    if (!ArrowSpan(from, to, reach, min, max, start, end)) return;
    Vector2 tail, head;
    float ppuTail = 0, ppuHead = 0;
    if (!context.view.Project({start.x, start.y, 0}, tail, ppuTail) || !context.view.Project({end.x, end.y, 0}, head, ppuHead))
        return;
    Arrow(s, tail, head, ppu, style::kRimWidth * ppu, rim);
    Arrow(s, tail, head, ppu, 0, paint);
}

} // namespace topout
