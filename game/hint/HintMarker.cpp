/*
 * Keeps a countdown and an age for one hint and, while the countdown is above zero, projects its
 * two cells to the screen and draws a ring and an arrow there in pixels. Show starts both clocks,
 * Update moves them by the frame time, and Draw reads them for the fade and the pulse without
 * changing them. Ring and arrow are laid down twice, the wider rim first and the paint over it, so
 * the order of the draw calls is what makes the outline.
 */
#include "game/hint/HintMarker.h"

#include "engine/render/CameraView.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Runtime.h"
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

// The arrow's shaft and head from `tail` to `tip` (screen pixels), `grow` wider all round.
void Arrow(engine::ShapeBuilder& s, Vector2 tail, Vector2 tip, float ppu, float grow, Color c) {
    const Vector2 along = (tip - tail).Normalized();
    const Vector2 across{-along.y, along.x};
    const float head = style::kHeadLength * ppu;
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
    // Back to zero even if a hint is already up, so a second Show fades in afresh.
    age = 0;
}

void HintMarker::Hide() { timeLeft = 0; }

void HintMarker::Update() {
    if (timeLeft <= 0) return;
    const float dt = engine::Runtime::Current().time().deltaTime;
    timeLeft -= dt;
    age += dt;
}

void HintMarker::Draw(engine::DrawContext& context) {
    if (timeLeft <= 0 || !context.view.camera) return;
    Vector2 tail, tip;
    float ppu = 0, ppuTip = 0;
    if (!context.view.Project({from.x, from.y, 0}, tail, ppu) || !context.view.Project({to.x, to.y, 0}, tip, ppuTip))
        return;
    // The lower of the two ramps wins: 0.1 s after Show it is 0.1 / 0.25 = 0.4, and with 0.25 s
    // left it is 0.25 / 0.5 = 0.5.
    const float alpha = std::clamp(std::min(age / style::kFadeIn, timeLeft / style::kFadeOut), 0.0f, 1.0f);
    const Color paint = Faded(style::kPaint, alpha), rim = Faded(style::kRim, alpha);
    engine::ShapeBuilder& s = context.shapes;

    const float pulse = 0.5f + 0.5f * std::sin(age * kTau * style::kPulsesPerSecond);
    const float radius = (style::kRingRadius + style::kPulseGrowth * pulse) * ppu;
    const float ring = style::kRingWidth * ppu, edge = style::kRimWidth * ppu;
    s.Ring(tip, radius, ring + 2 * edge, rim);
    s.Ring(tip, radius, ring, paint);

    const Vector2 along = (tip - tail).Normalized();
    Vector2 start = tail + along * (style::kArrowStart * ppu);
    // Ends at the rim's outer edge, which moves with the pulse: 0.42 + 0.035 + 0.035 = 0.49 cells
    // from the hold's centre at the smallest, 0.54 at the largest.
    const Vector2 end = tip - along * (radius + ring * 0.5f + edge);
    // However short the way, the head shows.
    if ((end - start).Magnitude() < style::kHeadLength * ppu) start = end - along * (style::kHeadLength * ppu);
    Arrow(s, start, end, ppu, edge, rim);
    Arrow(s, start, end, ppu, 0, paint);
}

} // namespace topout
