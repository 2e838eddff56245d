/*
 * Builds two displays around the climber: the jump arrows and the rings that mark the moving body
 * part. For the arrows, clips made in code go into a controller, an Animator on the root carries
 * it, the arrows graphic reads from that Animator, and JumpUI holds the data and the arrows
 * object. The rings need no animation; a switcher holds both marker objects.
 */
#include "scenes/JumpDisplay.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Runtime.h"
#include "game/animation/figure/BodyPartMarkerGraphic.h"
#include "game/animation/figure/BodyPartSwitcher.h"
#include "game/animation/jump/JumpArrowsGraphic.h"
#include "game/animation/jump/JumpStyle.h"
#include "game/animation/jump/JumpUI.h"
#include "game/climbing/MoveData.h"
#include "game/core/Channels.h"
#include "game/core/GameEvent.h"
#include "scenes/Wiring.h"

#include <algorithm>
#include <memory>

namespace scenes {

using namespace topout;
namespace js = topout::jump_style;

namespace {

// The arrows spread with the charge (normalised time = charge seconds: the state is scrubbed,
// never played) and light up where the charge crosses a threshold, keeping a little of the
// glow for each size reached.
engine::ClipPtr ArrowsOutClip(float threshold1, float threshold2) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = js::kArrowsOut;
    clip->length = 1;
    clip->Track(js::kSpread).Key(0, 0).Key(1, 1, engine::KeyEase::EaseOut);
    clip->Track(js::kAlpha).Key(0, 0).Key(0.08f, 1, engine::KeyEase::EaseOut);
    engine::AnimationTrack& glow = clip->Track(js::kGlow).Key(0, 0);
    // Clamping the second threshold to start at the first keeps the keys in time order inside the
    // clip, even if the tuning has them swapped: 0.6 and 0.3 both become 0.6.
    const float first = std::clamp(threshold1, 0.0f, 1.0f);
    const float second = std::clamp(threshold2, first, 1.0f);
    glow.Key(first, 1, engine::KeyEase::Step);
    // With thresholds 0.4 and 0.8 and a settle time of 0.1, the glow jumps to 1 at 0.4, sinks to
    // 0.35 by 0.5, jumps to 1 again at 0.8 and sinks to 0.7 by 0.9. If the second threshold lies
    // within the settle time of the first, there is no room for a second flash and its keys are
    // left out.
    const float settled = std::min(first + js::kGlowSettle, second);
    if (settled > first) glow.Key(settled, 0.35f, engine::KeyEase::EaseOut);
    if (second > settled) {
        glow.Key(second, 1, engine::KeyEase::Step);
        glow.Key(std::min(1.0f, second + js::kGlowSettle), 0.7f, engine::KeyEase::EaseOut);
    }
    return clip;
}

// Keys the alpha and nothing else, starting from fully visible; spread and glow have no track in
// this clip.
engine::ClipPtr FadeOutClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = js::kFadeOut;
    clip->length = js::kFadeOutTime;
    clip->Track(js::kAlpha).Key(0, 1).Key(1, 0, engine::KeyEase::EaseOut);
    return clip;
}

} // namespace

JumpUI& BuildJumpDisplay(engine::Runtime& rt, engine::GameObject& parent, MoveData& moveData,
                         PositionData& positionData, GridData& gridData, HoldSelectionUI* holdUI) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& root = Child(rt, &parent, "JumpDisplay");
    auto controller = std::make_shared<engine::AnimatorController>();
    // The thresholds are baked into the clip's keys, so changing them in moveData afterwards does
    // not move the flashes.
    controller->AddState(js::kArrowsOut, ArrowsOutClip(moveData.jumpThresholdStep1, moveData.jumpThresholdStep2));
    controller->AddState(js::kFadeOut, FadeOutClip());
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = controller;

    engine::GameObject& arrows = Child(rt, &root, "JumpArrows");
    arrows.AddComponent<JumpArrowsGraphic>().animator = &animator;

    auto& ui = root.AddComponent<JumpUI>();
    ui.moveData = &moveData;
    ui.positionData = &positionData;
    ui.gridData = &gridData;
    // This is the arrows child, not an object with a Canvas component. The Animator and JumpUI sit
    // on the root, apart from it.
    ui.canvas = &arrows;
    ui.holdUI = holdUI;
    ui.chargedEvent = &Channel(rt, channels::JumpCharged);
    return ui;
}

BodyPartSwitcher& BuildBodyPartMarkers(engine::Runtime& rt, engine::GameObject& parent, MoveData& moveData,
                                       PositionData& positionData) {
    engine::Runtime::Batch batch(rt);
    engine::GameObject& root = Child(rt, &parent, "BodyPartMarkers");
    auto marker = [&](const char* name, int bodyPart, engine::Color color) -> engine::GameObject& {
        engine::GameObject& object = Child(rt, &root, name);
        auto& graphic = object.AddComponent<BodyPartMarkerGraphic>();
        graphic.positionData = &positionData;
        graphic.bodyPart = bodyPart;
        graphic.color = color;
        return object;
    };
    auto& switcher = root.AddComponent<BodyPartSwitcher>();
    switcher.objectHands = &marker("HandsMarker", MoveData::kHands, js::kHandsMarker);
    switcher.objectFeet = &marker("FeetMarker", MoveData::kFeet, js::kFeetMarker);
    // Leaves the hands' ring as the one showing before any move event arrives.
    switcher.objectFeet->SetActive(false);
    switcher.moveData = &moveData;
    return switcher;
}

} // namespace scenes
