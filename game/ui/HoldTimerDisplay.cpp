/*
 * Draws a ring around a world position that fills as the hold timer runs. Update only moves the
 * visibility towards shown or hidden; Draw projects the object's position through the main camera
 * and reads the fill and the penalty animation afresh each time. The ring is sized in world units,
 * so it scales with the holds.
 */
#include "game/ui/HoldTimerDisplay.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/ui/HudStyle.h"

#include <algorithm>
#include <cmath>

namespace topout {

namespace {
constexpr float kPi = 3.14159265358979323846f;
} // namespace

HoldTimerDisplay::HoldTimerDisplay() { sortingOrder = hud_style::kTimerOrder; }

const engine::Animator* HoldTimerDisplay::PenaltyAnimator() const {
    const engine::GameObject* timer = holdTimerData ? holdTimerData->timerObjectRef.Get() : nullptr;
    return timer ? timer->GetComponent<engine::Animator>() : nullptr;
}

// The countdown decides when timer data is set, even at zero fill; the fill is consulted only
// without it.
bool HoldTimerDisplay::Wanted() const {
    if (holdTimerData) return holdTimerData->timerIsOn;
    return fillImage && fillImage->fillAmount > 0;
}

// A full fade takes kRingFade, 0.2 s, or about 12 frames at 60 per second. A change of mind midway
// turns back from the current value without a jump.
void HoldTimerDisplay::Update() {
    const float dt = gameObject().runtime().time().deltaTime;
    const float step = dt / hud_style::kRingFade;
    shown = Wanted() ? std::min(1.0f, shown + step) : std::max(0.0f, shown - step);
}

void HoldTimerDisplay::Draw(engine::DrawContext& context) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || shown <= 0) return;
    const engine::Vector3 at = transform().position();
    const float depth = camera->Depth(at);
    // A perspective camera cannot project a point at or behind it.
    if (!camera->orthographic && depth <= 0) return;
    const float ppu = camera->PixelsPerUnit(depth, context.screenSize);
    // Written this way round so that a NaN is turned away too.
    if (!(ppu > 0)) return;

    // Ease out: the ring arrives quickly and settles.
    const float alpha = 1 - (1 - shown) * (1 - shown);
    const float fill = fillImage ? std::clamp(fillImage->fillAmount, 0.0f, 1.0f) : 0.0f;
    float swell = 1, flash = 0;
    if (const engine::Animator* pulse = PenaltyAnimator()) {
        static const int swellId = engine::AnimationPropertyId(hud_style::kPenaltySwell);
        static const int flashId = engine::AnimationPropertyId(hud_style::kPenaltyFlash);
        swell = pulse->Value(swellId, 1);
        flash = std::clamp(pulse->Value(flashId, 0), 0.0f, 1.0f);
    }
    const engine::Vector2 centre = camera->WorldToDrawPoint(at, context.screenSize);
    const float radius = hud_style::kRingRadius * ppu * swell;
    // At least 2 pixels, so a distant ring stays visible. At 100 pixels per unit it is 10 thick
    // with a radius of 46. The swell widens the radius only.
    const float thickness = std::max(2.0f, hud_style::kRingThickness * ppu);

    engine::ShapeBuilder& shapes = context.shapes;
    engine::Color track = hud_style::kRingTrack;
    track.a *= alpha;
    shapes.Ring(centre, radius, thickness, track);
    if (!(fill > 0)) return;
    // White while there is time, red as it runs out, red at once on a penalty.
    const float urgency = std::max(fill * fill, flash);
    // Squaring holds the red back: half full gives 0.25, while a flash of 1 gives full red at any
    // fill above zero.
    engine::Color arc = engine::Color::Lerp(hud_style::kRingCalm, hud_style::kRingUrgent, urgency);
    arc.a *= alpha;
    // Starts at the top, a quarter turn back from the right, and sweeps in proportion: a fill of
    // 0.25 covers a quarter. The thinner arc leaves the track showing along both edges.
    shapes.Arc(centre, radius, -kPi / 2, 2 * kPi * fill, thickness * 0.8f, arc);
}

} // namespace topout
