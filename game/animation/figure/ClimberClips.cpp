#include "game/animation/figure/ClimberClips.h"

#include "engine/animation/AnimatorController.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/driver/AnimatorClips.h"
#include "game/animation/figure/ClimberPose.h"
#include "game/animation/driver/CustomAnimator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace topout {

namespace names = animation_names;
using engine::Vector2;

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kLandFade = 0.1f;
// Keys a clip gets per second of its length (at least kMinKeys): the motion between them is
// linear, which is smooth enough at this rate.
constexpr float kKeysPerSecond = 24;
constexpr int kMinKeys = 12;
// Jumps start from the rest stance and land in it.
constexpr Vector2 kJumpStance{0, -1};

// ---- motion shapes over normalised time ----

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Ease-in-out from 0 at t0 to 1 at t1 (exactly 0 before and 1 after).
float Phase(float u, float t0, float t1) {
    const float x = Clamp01((u - t0) / (t1 - t0));
    return x * x * (3 - 2 * x);
}

// A soft hump between t0 and t1: 0 outside, 1 in the middle, smooth at both ends.
float Bump(float u, float t0, float t1) {
    const float x = (u - t0) / (t1 - t0);
    if (x <= 0 || x >= 1) return 0;
    const float s = std::sin(kPi * x);
    return s * s;
}

// 1 outside [t0, t1], 0 inside it, with quick ramps: a grip let go for a while.
float Release(float u, float t0, float t1) {
    constexpr float kRamp = 0.04f;
    return 1 - Phase(u, t0, t0 + kRamp) + Phase(u, t1 - kRamp, t1);
}

Vector2 Mix(Vector2 a, Vector2 b, float e) {
    if (e <= 0) return a;
    if (e >= 1) return b;
    return a * (1 - e) + b * e;
}

// From a to b as e goes 0 to 1, bowed out by `lift` on the way.
Vector2 Arc(Vector2 a, Vector2 b, float e, Vector2 lift) {
    if (e <= 0) return a;
    if (e >= 1) return b;
    return Mix(a, b, e) + lift * std::sin(kPi * e);
}

// Through waypoints (normalised time, point), easing in and out of each.
struct Waypoint {
    float t;
    Vector2 p;
};

Vector2 Path(float u, std::initializer_list<Waypoint> points) {
    const Waypoint* w = points.begin();
    if (u <= w->t) return w->p;
    for (const Waypoint* next = w + 1; next != points.end(); ++w, ++next)
        if (u < next->t) return Mix(w->p, next->p, Phase(u, w->t, next->t));
    return (points.end() - 1)->p;
}

float PathValue(float u, std::initializer_list<std::pair<float, float>> points) {
    const auto* w = points.begin();
    if (u <= w->first) return w->second;
    for (const auto* next = w + 1; next != points.end(); ++w, ++next)
        if (u < next->first) {
            const float e = Phase(u, w->first, next->first);
            return w->second * (1 - e) + next->second * e;
        }
    return (points.end() - 1)->second;
}

// ---- clips from pose functions ----

using PoseAt = std::function<ClimberPose(float)>;

// Samples `at` into one track per property. The first and last keys are exactly `start` and
// `end`; a property that never changes gets a single key.
engine::ClipPtr MakeClip(const std::string& name, float length, bool loop, const ClimberPose& start,
                         const ClimberPose& end, const PoseAt& at) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    const int keys = std::max(kMinKeys, static_cast<int>(std::ceil(length * kKeysPerSecond)));
    std::vector<std::array<float, pose_property::kCount>> samples(static_cast<size_t>(keys) + 1);
    for (int k = 0; k <= keys; ++k) {
        float values[pose_property::kCount];
        pose_property::Flatten(k == 0 ? start : k == keys ? end : at(static_cast<float>(k) / keys), values);
        std::copy(std::begin(values), std::end(values), samples[static_cast<size_t>(k)].begin());
    }
    for (int i = 0; i < pose_property::kCount; ++i) {
        engine::AnimationTrack& track = clip->Track(pose_property::kProperties[i].name);
        const bool still = std::all_of(samples.begin(), samples.end(),
                                       [&](const auto& s) { return s[i] == samples[0][i]; });
        for (int k = 0; k <= (still ? 0 : keys); ++k)
            track.Key(static_cast<float>(k) / keys, samples[static_cast<size_t>(k)][i], engine::KeyEase::Linear);
    }
    return clip;
}

Vector2 Of(engine::Vector3 v) { return {v.x, v.y}; }

// Which hand or foot leads a move: the one on the side it goes to; for moves up or down, the one
// away from the feet's side (the body turns into the reach).
bool RightLeads(Vector2 direction, Vector2 stance) {
    if (direction.x != 0) return direction.x > 0;
    return stance.x <= 0;
}

// ---- the kinds of clip ----

// Hanging still, breathing: the hips rise and fall a touch, the torso sways.
engine::ClipPtr RestClip(const std::string& name, Vector2 stance, float length) {
    const ClimberPose base = RestPose(stance);
    return MakeClip(name, length, true, base, base, [base](float u) {
        ClimberPose p = base;
        const float breath = std::sin(2 * kPi * u);
        p.hip = p.hip + Vector2{0.006f * std::sin(4 * kPi * u), 0.018f * breath};
        p.lean = 0.015f * breath;
        return p;
    });
}

// The hips lead, the leading limb arcs to the new hold, the other matches it, a small settle.
// bodyPart 0 moves both hands (and the root, when the game commits the move), 1 both feet.
engine::ClipPtr MoveClip(const std::string& name, Vector2 stance, int bodyPart, Vector2 d, float length) {
    const Vector2 after = names::StanceAfter(stance, bodyPart, {d.x, d.y, 0});
    const ClimberPose start = RestPose(stance);
    const ClimberPose end = bodyPart == 0 ? Shifted(RestPose(after), d) : RestPose(after);
    const bool rightLeads = RightLeads(d, stance);
    const float side = rightLeads ? 1.0f : -1.0f;
    // Horizontal moves lift the limb over the wall; vertical ones swing it out to the side.
    const Vector2 lift = d.x != 0 ? Vector2{0, bodyPart == 0 ? 0.13f : 0.1f}
                                  : Vector2{side * (d.y > 0 ? 0.09f : 0.06f), 0};
    return MakeClip(name, length, false, start, end, [=](float u) {
        ClimberPose p = start;
        // Moving the hands, the hips start up a moment late and rise with the trailing hand.
        const float hipFrom = bodyPart == 0 ? 0.12f : 0, hipEnd = bodyPart == 0 ? 0.8f : 0.68f;
        p.hip = Mix(start.hip, end.hip, Phase(u, hipFrom, hipEnd)) - d * (0.03f * Bump(u, 0, 0.3f)) +
                d * (0.045f * Bump(u, 0.6f, 1));
        const float leadFrom = bodyPart == 0 ? 0.12f : 0.1f, leadTo = bodyPart == 0 ? 0.55f : 0.5f;
        const float trailFrom = bodyPart == 0 ? 0.32f : 0.35f, trailTo = 0.8f;
        const float lead = Phase(u, leadFrom, leadTo), trail = Phase(u, trailFrom, trailTo);
        if (bodyPart == 0) {
            Vector2& leader = rightLeads ? p.handRight : p.handLeft;
            Vector2& follower = rightLeads ? p.handLeft : p.handRight;
            leader = Arc(rightLeads ? start.handRight : start.handLeft, rightLeads ? end.handRight : end.handLeft,
                         lead, lift);
            follower = Arc(rightLeads ? start.handLeft : start.handRight,
                           rightLeads ? end.handLeft : end.handRight, trail, lift * -0.5f);
            (rightLeads ? p.gripRight : p.gripLeft) = Release(u, leadFrom, leadTo);
            (rightLeads ? p.gripLeft : p.gripRight) = Release(u, trailFrom, trailTo);
            p.lean = (d.x != 0 ? d.x * 0.14f : side * 0.07f) * Bump(u, 0.05f, 0.95f);
        } else {
            Vector2& leader = rightLeads ? p.footRight : p.footLeft;
            Vector2& follower = rightLeads ? p.footLeft : p.footRight;
            leader = Arc(rightLeads ? start.footRight : start.footLeft, rightLeads ? end.footRight : end.footLeft,
                         lead, lift);
            follower = Arc(rightLeads ? start.footLeft : start.footRight,
                           rightLeads ? end.footLeft : end.footRight, trail, lift * 0.6f);
            p.lean = -(d.x != 0 ? d.x * 0.07f : side * 0.04f) * Bump(u, 0.05f, 0.95f);
        }
        return p;
    });
}

// A dyno from the rest stance: sink, launch, both hands fly to the hold n cells on and catch it
// with the body stretched out below them, the feet swing in under the new hold, a settle.
// JumpLand at the catch. The game puts the feet under the target when the jump starts, so the
// climber lands in the rest stance again, n cells on.
engine::ClipPtr DynoClip(const std::string& name, int cells, Vector2 d, float length) {
    constexpr float kCatch = 0.48f;
    const Vector2 stance = kJumpStance;
    const ClimberPose start = RestPose(stance);
    const Vector2 travel = d * static_cast<float>(cells);
    const ClimberPose end = Shifted(start, travel);
    const bool up = d.y > 0;
    // The flight bows up over the wall for sideways jumps.
    const Vector2 handLift = up ? Vector2{0, 0} : Vector2{0, 0.35f + 0.1f * cells};
    const Vector2 stretch = up ? Vector2{0, -0.22f} : Vector2{d.x * 0.28f, -0.24f};
    auto clip = MakeClip(name, length, false, start, end, [=](float u) {
        ClimberPose p = start;
        p.hip = Path(u, {{0, start.hip},
                         {0.2f, start.hip + Vector2{-d.x * 0.12f, -0.1f}},
                         {kCatch, end.hip - travel * 0.18f + handLift * 0.5f},
                         {0.62f, end.hip + stretch},
                         {0.86f, end.hip + Vector2{-d.x * 0.04f, 0.04f}},
                         {1, end.hip}});
        const float rightHand = Phase(u, 0.24f, kCatch), leftHand = Phase(u, 0.27f, kCatch);
        p.handRight = Arc(start.handRight, end.handRight, rightHand, handLift);
        p.handLeft = Arc(start.handLeft, end.handLeft, leftHand, handLift);
        p.gripRight = Release(u, 0.24f, kCatch);
        p.gripLeft = Release(u, 0.27f, kCatch);
        // The feet leave late, hang under the hips in the air and step back onto the wall.
        const Vector2 dangle{0, -0.35f};
        p.footRight = Path(u, {{0.3f, start.footRight},
                               {0.62f, end.footRight + stretch + dangle + Vector2{0.06f, 0}},
                               {0.86f, end.footRight}});
        p.footLeft = Path(u, {{0.34f, start.footLeft},
                              {0.66f, end.footLeft + stretch + dangle + Vector2{-0.06f, 0}},
                              {0.9f, end.footLeft}});
        p.lean = PathValue(u, {{0.2f, 0}, {kCatch, d.x * 0.2f}, {0.62f, -d.x * 0.12f}, {0.9f, 0}});
        return p;
    });
    clip->AddEvent(kCatch * length, AnimatorClips::kJumpLand);
    return clip;
}

// A move the game refused: the leading hand starts off, thinks better of it, and the body gives
// a little shake; it begins and ends in the rest pose.
// `still`: the hand still starts off and comes back, but the body does not shake.
engine::ClipPtr RejectClip(const std::string& name, Vector2 stance, float length, bool still) {
    const ClimberPose base = RestPose(stance);
    const bool right = stance.x <= 0;
    const float side = right ? 1.0f : -1.0f;
    return MakeClip(name, length, false, base, base, [=](float u) {
        ClimberPose p = base;
        const float shake = still ? 0.0f : std::sin(6 * kPi * u) * Bump(u, 0, 1);
        p.hip = p.hip + Vector2{0.045f * shake, -0.02f * Bump(u, 0.1f, 0.9f)};
        Vector2& hand = right ? p.handRight : p.handLeft;
        hand = hand + Vector2{side * 0.05f, 0.1f} * Bump(u, 0.08f, 0.6f);
        (right ? p.gripRight : p.gripLeft) = Release(u, 0.1f, 0.58f);
        p.lean = -0.06f * shake;
        return p;
    });
}

// The top-out: pull up, press down on the hold, step onto it one foot then the other, stand up
// and throw the arms up. Holds its last pose.
engine::ClipPtr TopClip(const std::string& name, Vector2 stance, float length) {
    const ClimberPose start = RestPose(stance);
    ClimberPose end;
    end.hip = {0, 0.9f};
    end.footLeft = {-0.11f, 0.04f};
    end.footRight = {0.11f, 0.04f};
    end.handLeft = {-0.5f, 1.95f};
    end.handRight = {0.5f, 1.95f};
    end.gripLeft = end.gripRight = 0;
    return MakeClip(name, length, false, start, end, [=](float u) {
        ClimberPose p;
        p.hip = Path(u, {{0, start.hip}, {0.28f, {0, -0.4f}}, {0.48f, {0, 0.02f}}, {0.68f, {0.05f, 0.42f}},
                         {0.86f, end.hip}});
        // The hands press close together, inside the shoulders, which rise past them.
        p.handLeft = Path(u, {{0.3f, start.handLeft}, {0.45f, {-0.05f, 0.06f}}, {0.74f, {-0.06f, 0.08f}},
                              {0.86f, {-0.3f, 0.5f}}, {1, end.handLeft}});
        p.handRight = Path(u, {{0.3f, start.handRight}, {0.45f, {0.05f, 0.06f}}, {0.74f, {0.06f, 0.08f}},
                               {0.86f, {0.3f, 0.5f}}, {1, end.handRight}});
        p.footRight = Path(u, {{0.04f, start.footRight}, {0.3f, {0.14f, -0.75f}}, {0.5f, {0.16f, -0.45f}},
                               {0.58f, {0.3f, 0.3f}}, {0.68f, end.footRight}});
        p.footLeft = Path(u, {{0.08f, start.footLeft}, {0.32f, {-0.14f, -0.78f}}, {0.68f, {-0.2f, -0.3f}},
                              {0.76f, {-0.32f, 0.3f}}, {0.86f, end.footLeft}});
        p.gripLeft = p.gripRight = 1 - Phase(u, 0.76f, 0.86f);
        p.lean = PathValue(u, {{0.5f, 0}, {0.62f, -0.12f}, {0.78f, 0.1f}, {0.9f, 0}});
        return p;
    });
}

// A route that cannot be topped: one last reach up past the hold that fails; the hands come off
// at AltTop and the body starts to drop. Holds its last pose.
engine::ClipPtr AltTopClip(const std::string& name, Vector2 stance, float length) {
    constexpr float kSlip = 0.75f;
    const ClimberPose start = RestPose(stance);
    const bool right = stance.x <= 0;
    const float side = right ? 1.0f : -1.0f;
    ClimberPose end = start;
    end.hip = start.hip + Vector2{0, -0.3f};
    // Off the hold the hands stay inside the shoulders as the body drops past them.
    end.handLeft = {-0.08f, 0.22f};
    end.handRight = {0.08f, 0.22f};
    end.footLeft = end.hip + Vector2{-0.22f, -0.78f};
    end.footRight = end.hip + Vector2{0.22f, -0.78f};
    end.gripLeft = end.gripRight = 0;
    auto clip = MakeClip(name, length, false, start, end, [=](float u) {
        ClimberPose p = start;
        const Vector2 high = start.hip + Vector2{side * 0.08f, 0.16f};
        p.hip = Path(u, {{0, start.hip}, {0.45f, high}, {0.7f, high + Vector2{0, 0.04f}}, {1, end.hip}});
        Vector2& reacher = right ? p.handRight : p.handLeft;
        reacher = Path(u, {{0.25f, reacher}, {0.62f, {side * 0.12f, 0.9f}}, {0.72f, {side * 0.1f, 0.82f}},
                           {1, right ? end.handRight : end.handLeft}});
        Vector2& other = right ? p.handLeft : p.handRight;
        other = Path(u, {{kSlip, other}, {1, right ? end.handLeft : end.handRight}});
        (right ? p.gripRight : p.gripLeft) =
            1 - Phase(u, 0.25f, 0.3f) + Phase(u, 0.6f, 0.64f) - Phase(u, kSlip - 0.02f, kSlip + 0.02f);
        (right ? p.gripLeft : p.gripRight) = 1 - Phase(u, kSlip - 0.02f, kSlip + 0.02f);
        p.footLeft = Path(u, {{0.78f, start.footLeft}, {1, end.footLeft}});
        p.footRight = Path(u, {{0.78f, start.footRight}, {1, end.footRight}});
        p.lean = PathValue(u, {{0.2f, 0}, {0.6f, side * 0.1f}, {1, 0}});
        return p;
    });
    clip->AddEvent(kSlip * length, AnimatorClips::kAltTop);
    return clip;
}

// Off the wall: arms up, the legs kicking. Loops.
ClimberPose FallingBase() {
    ClimberPose p;
    p.hip = {0, -0.85f};
    p.handLeft = {-0.34f, 0.12f};
    p.handRight = {0.34f, 0.12f};
    p.footLeft = {-0.2f, -1.62f};
    p.footRight = {0.2f, -1.62f};
    p.gripLeft = p.gripRight = 0;
    return p;
}

engine::ClipPtr FallingClip(float length) {
    const ClimberPose base = FallingBase();
    return MakeClip(names::kFalling, length, true, base, base, [base](float u) {
        ClimberPose p = base;
        const float kick = std::sin(2 * kPi * u), flail = std::sin(4 * kPi * u);
        p.footLeft = p.footLeft + Vector2{0.05f * kick, 0.16f * kick};
        p.footRight = p.footRight + Vector2{-0.05f * kick, -0.16f * kick};
        p.handLeft = p.handLeft + Vector2{-0.05f * flail, 0.04f * kick};
        p.handRight = p.handRight + Vector2{0.05f * flail, -0.04f * kick};
        p.hip = p.hip + Vector2{0.02f * kick, 0};
        p.lean = 0.05f * kick;
        return p;
    });
}

// Down on the ground two cells below the root: a deep crouch as the feet hit, then standing up
// with the arms at the sides.
engine::ClipPtr LandingClip(float length) {
    constexpr float kGround = -2;
    ClimberPose impact;
    impact.hip = {0, kGround + 0.85f};
    impact.handLeft = {-0.34f, -0.1f};
    impact.handRight = {0.34f, -0.1f};
    impact.footLeft = {-0.2f, kGround + 0.02f};
    impact.footRight = {0.2f, kGround + 0.02f};
    impact.gripLeft = impact.gripRight = 0;
    ClimberPose stand = impact;
    stand.hip = {0, kGround + 0.88f};
    stand.handLeft = {-0.27f, kGround + 0.55f};
    stand.handRight = {0.27f, kGround + 0.55f};
    stand.footLeft = {-0.12f, kGround + 0.02f};
    stand.footRight = {0.12f, kGround + 0.02f};
    return MakeClip(names::kLanding, length, false, impact, stand, [=](float u) {
        ClimberPose p = impact;
        p.hip = Path(u, {{0, impact.hip}, {0.14f, {0, kGround + 0.45f}}, {0.55f, {0, kGround + 0.5f}},
                         {0.9f, stand.hip}});
        p.handLeft = Path(u, {{0, impact.handLeft}, {0.16f, {-0.36f, kGround + 0.5f}},
                              {0.55f, {-0.34f, kGround + 0.52f}}, {0.9f, stand.handLeft}});
        p.handRight = Path(u, {{0, impact.handRight}, {0.16f, {0.36f, kGround + 0.5f}},
                               {0.55f, {0.34f, kGround + 0.52f}}, {0.9f, stand.handRight}});
        p.footLeft = Path(u, {{0.6f, impact.footLeft}, {0.85f, stand.footLeft}});
        p.footRight = Path(u, {{0.62f, impact.footRight}, {0.87f, stand.footRight}});
        return p;
    });
}

void Add(engine::AnimatorController& controller, engine::ClipPtr clip, const std::string& next = "") {
    engine::AnimatorState& state = controller.AddState(clip->name, clip);
    state.speedParameter = CustomAnimator::kSpeedParameter;
    state.next = next;
}

} // namespace

std::shared_ptr<engine::AnimatorController> BuildClimberController(const ClimberClipLengths& lengths,
                                                                   bool stillRefusals) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (Vector2 stance : names::kStances) {
        const std::string rest = names::RestName(stance);
        Add(*controller, RestClip(rest, stance, lengths.rest));
        Add(*controller, RejectClip(names::RejectName(stance), stance, lengths.reject, stillRefusals), rest);
        if (const std::string top = names::TopName(stance); top != names::kNotFound)
            Add(*controller, TopClip(top, stance, lengths.top));
        Add(*controller, AltTopClip(names::AltTopName(stance), stance, lengths.altTop));
        for (int bodyPart = 0; bodyPart < 2; ++bodyPart)
            for (engine::Vector3 direction : names::kDirections) {
                const std::string move = names::MoveName(stance, bodyPart, direction);
                if (move == names::kNotFound) continue;
                const Vector2 after = names::StanceAfter(stance, bodyPart, direction);
                Add(*controller, MoveClip(move, stance, bodyPart, Of(direction), lengths.move),
                    names::RestName(after));
            }
    }
    for (int cells : {2, 3})
        for (engine::Vector3 direction : names::kDirections) {
            const std::string jump = names::JumpName(cells, direction);
            if (jump.empty()) continue;
            Add(*controller, DynoClip(jump, cells, Of(direction), lengths.dyno), names::RestName(kJumpStance));
        }
    Add(*controller, FallingClip(lengths.falling));
    Add(*controller, LandingClip(lengths.landing));
    controller->AddTransition({"", names::kLandTrigger, names::kLanding, kLandFade});
    return controller;
}

std::vector<engine::ClipPtr> ClimberMoveClips(const engine::AnimatorController& controller) {
    std::vector<engine::ClipPtr> clips;
    auto take = [&](const std::string& name) {
        const engine::AnimatorState* state = controller.FindState(name);
        if (state && state->clip && std::find(clips.begin(), clips.end(), state->clip) == clips.end())
            clips.push_back(state->clip);
    };
    for (Vector2 stance : names::kStances)
        for (int bodyPart = 0; bodyPart < 2; ++bodyPart)
            for (engine::Vector3 direction : names::kDirections)
                if (const std::string move = names::MoveName(stance, bodyPart, direction); move != names::kNotFound)
                    take(move);
    for (int cells : {2, 3})
        for (engine::Vector3 direction : names::kDirections)
            if (const std::string jump = names::JumpName(cells, direction); !jump.empty()) take(jump);
    return clips;
}

} // namespace topout
