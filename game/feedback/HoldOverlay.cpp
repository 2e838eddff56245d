/*
 * Fades, recolours and sizes the overlay sprite of one hold. Appear, Dissolve and ChangeColor
 * first stop the running sequences, so two fades do not pull at the same colour, then either start
 * a routine or, for a time of zero or less, apply the end state at once. The routines do one step
 * per frame and take the sprite's current colour as their starting point, except that appearing
 * resets the alpha to 0.
 */
#include "game/feedback/HoldOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"
#include "game/feedback/HoldOverlaySprite.h"

#include <algorithm>

namespace topout {

namespace {
// The fades were tuned as a step per frame at this rate.
constexpr float kAssumedFrameRate = 30;

float FrameTime() { return engine::Runtime::Current().time().deltaTime; }

// The share of a stretch of `time` seconds done after one more frame, from `done` before it;
// 1 once it is over (a hair short of it counts as over, for the sum of the frame times).
float ShareDone(float done, float time) {
    // Divides by `time`, so the caller must rule out zero first. With a time of 0.5 seconds, a
    // frame of 0.1 adds 0.2.
    const float next = done + FrameTime() / time;
    return next > 0.9999f ? 1 : next;
}
} // namespace

void HoldOverlay::OnEnable() { sr = gameObject().GetComponent<HoldOverlaySprite>(); }

HoldOverlaySprite* HoldOverlay::Sprite() {
    // Looks the sprite up on demand, so the setters also work before OnEnable has run.
    if (!sr) sr = gameObject().GetComponent<HoldOverlaySprite>();
    return sr;
}

void HoldOverlay::SetAlpha(float alpha) {
    if (HoldOverlaySprite* sprite = Sprite()) sprite->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

float HoldOverlay::Alpha() {
    HoldOverlaySprite* sprite = Sprite();
    return sprite ? sprite->color.a : 0;
}

// Tells whether the sprite is enabled on an active object, so it stays true after Appear has
// reached full alpha, until Dissolve switches the sprite off. Being const, it cannot store the
// sprite it finds.
bool HoldOverlay::Fading() const {
    const HoldOverlaySprite* sprite = sr ? sr : gameObject().GetComponent<HoldOverlaySprite>();
    return gameObject().activeInHierarchy() && sprite && sprite->enabled();
}

void HoldOverlay::ChangeSize(int type) {
    // A type outside the table leaves the present scale.
    if (type < 0 || static_cast<size_t>(type) >= sizeSteps.size()) return;
    transform().localScale = engine::Vector3::One() * sizeSteps[static_cast<size_t>(type)];
}

void HoldOverlay::Appear(engine::Vector2 position, float time) {
    StopAllSequences();
    transform().SetPosition(PlaceFor(position));
    // Dissolve ends by disabling the sprite, so it has to be enabled again here.
    if (HoldOverlaySprite* sprite = Sprite()) sprite->SetEnabled(true);
    pos = position;
    if (time > 0)
        StartSequence(AppearRoutine(time));
    else
        SetAlpha(1);
}

void HoldOverlay::Dissolve(float time) {
    StopAllSequences();
    if (time > 0)
        StartSequence(DissolveRoutine(time));
    else if (HoldOverlaySprite* sprite = Sprite())
        sprite->SetEnabled(false);
}

void HoldOverlay::ChangeColor(engine::Color color, float time) {
    StopAllSequences();
    if (time > 0)
        StartSequence(ChangeColorRoutine(color, time));
    else if (HoldOverlaySprite* sprite = Sprite())
        sprite->color = color;
}

engine::Co HoldOverlay::AppearRoutine(float time) {
    SetAlpha(0);
    // For 0.5 seconds the step is 1 / 0.5 / 30, about 0.067, which fills the alpha in 15 frames at
    // 30 per second. The loop itself runs on measured time, and SetAlpha stops the sum at 1.
    const float step = 1 / time / kAssumedFrameRate;
    for (float remaining = time; remaining > 0; remaining -= FrameTime()) {
        SetAlpha(Alpha() + step);
        co_await engine::NextFrame();
    }
    // Settles on full alpha however many frames fitted into the time.
    SetAlpha(1);
}

engine::Co HoldOverlay::DissolveRoutine(float time) {
    // Counts down from the present alpha, so an overlay caught halfway through appearing turns
    // invisible sooner, though it is disabled only when the time is up.
    const float step = 1 / time / kAssumedFrameRate;
    for (float remaining = time; remaining > 0; remaining -= FrameTime()) {
        SetAlpha(Alpha() - step);
        co_await engine::NextFrame();
    }
    if (HoldOverlaySprite* sprite = Sprite()) sprite->SetEnabled(false);
}

engine::Co HoldOverlay::ChangeColorRoutine(engine::Color targetCol, float time) {
    HoldOverlaySprite* sprite = Sprite();
    if (!sprite) co_return;
    // Read once, so each frame blends from the original colour and not from the last blend.
    const engine::Color start = sprite->color;
    float p = 1 / time / kAssumedFrameRate;
    for (float remaining = time; remaining > 0; remaining -= FrameTime()) {
        p += FrameTime();
        sprite->color = engine::Color::Lerp(start, targetCol, std::min(p, 1.0f));
        co_await engine::NextFrame();
    }
}

engine::Co HoldOverlay::PingPongColorRoutine(float time, engine::Color color) {
    HoldOverlaySprite* sprite = Sprite();
    // ShareDone divides by `time`, so zero and negative times end here.
    if (!sprite || time <= 0) co_return;
    const engine::Color start = sprite->color;
    // Towards `color` over `time` seconds and back over as long, easing in and out.
    const engine::Color halves[2][2] = {{start, color}, {color, start}};
    for (const auto& half : halves)
        for (float done = 0; done < 1;) {
            done = ShareDone(done, time);
            // The curve 3d² - 2d³ starts and ends flat: a share of 0.25 gives about 0.16, and 0.5
            // gives 0.5.
            sprite->color = engine::Color::Lerp(half[0], half[1], done * done * (3 - 2 * done));
            co_await engine::NextFrame();
        }
    sprite->color = start;
}

} // namespace topout
