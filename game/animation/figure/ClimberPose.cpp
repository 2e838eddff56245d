#include "game/animation/figure/ClimberPose.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace topout {

using engine::Vector2;

namespace pose_property {

const Property kProperties[kCount] = {
    {"hip.x", kAlongX},       {"hip.y", kAlongY},       {"handL.x", kAlongX}, {"handL.y", kAlongY},
    {"handR.x", kAlongX},     {"handR.y", kAlongY},     {"footL.x", kAlongX}, {"footL.y", kAlongY},
    {"footR.x", kAlongX},     {"footR.y", kAlongY},     {"gripL", kScalar},   {"gripR", kScalar},
    {"torso.lean", kScalar},
};

void Flatten(const ClimberPose& p, float (&v)[kCount]) {
    const float values[kCount] = {p.hip.x,       p.hip.y,       p.handLeft.x,  p.handLeft.y, p.handRight.x,
                                  p.handRight.y, p.footLeft.x,  p.footLeft.y,  p.footRight.x, p.footRight.y,
                                  p.gripLeft,    p.gripRight,   p.lean};
    std::copy(std::begin(values), std::end(values), std::begin(v));
}

ClimberPose Unflatten(const float (&v)[kCount]) {
    ClimberPose p;
    p.hip = {v[0], v[1]};
    p.handLeft = {v[2], v[3]};
    p.handRight = {v[4], v[5]};
    p.footLeft = {v[6], v[7]};
    p.footRight = {v[8], v[9]};
    p.gripLeft = v[10];
    p.gripRight = v[11];
    p.lean = v[12];
    return p;
}

const int (&Ids())[kCount] {
    static const struct Table {
        int ids[kCount];
        Table() {
            for (int i = 0; i < kCount; ++i) ids[i] = engine::AnimationPropertyId(kProperties[i].name);
        }
    } table;
    return table.ids;
}

} // namespace pose_property

namespace {
// Where the hands and feet sit on their holds: a little apart, on top of the hold.
constexpr float kHandSpread = 0.1f, kHandLift = 0.05f;
constexpr float kFootSpread = 0.09f, kFootLift = 0.03f;
// The hips hang along the line from the hands to the feet: near the feet in a crouch, nearer the
// middle when stretched out; and they sag below it by up to kSag when that line lies flat (feet
// beside the hands).
constexpr float kHipAlongCrouched = 0.8f, kHipAlongStretched = 0.56f, kSag = 0.55f;
// Hands take the side of the hold nearest the feet, feet the side nearest the hands.
constexpr float kTowardsEachOther = 0.04f;
} // namespace

ClimberPose RestPose(Vector2 stance) {
    ClimberPose p;
    const Vector2 inwards = stance.Normalized() * kTowardsEachOther;
    const Vector2 hands = Vector2{0, kHandLift} + inwards, feet = stance + Vector2{0, kFootLift} - inwards;
    p.handLeft = hands - Vector2{kHandSpread, 0};
    p.handRight = hands + Vector2{kHandSpread, 0};
    p.footLeft = feet - Vector2{kFootSpread, 0};
    p.footRight = feet + Vector2{kFootSpread, 0};
    const Vector2 span = feet - hands;
    const float length = span.Magnitude();
    const float flat = length > 0 ? 1 - std::fabs(span.y) / length : 0;
    const float stretch = std::clamp(length - 1, 0.0f, 1.0f);
    const float along = kHipAlongCrouched + (kHipAlongStretched - kHipAlongCrouched) * stretch;
    p.hip = hands + span * along - Vector2{0, kSag * flat};
    return p;
}

ClimberPose Shifted(const ClimberPose& pose, Vector2 offset) {
    ClimberPose p = pose;
    for (Vector2* point : {&p.hip, &p.handLeft, &p.handRight, &p.footLeft, &p.footRight})
        *point = *point + offset;
    return p;
}

ClimberPose ReadPose(const engine::Animator& animator, const ClimberPose& fallback) {
    float values[pose_property::kCount];
    pose_property::Flatten(fallback, values);
    const int(&ids)[pose_property::kCount] = pose_property::Ids();
    for (int i = 0; i < pose_property::kCount; ++i) values[i] = animator.Value(ids[i], values[i]);
    return pose_property::Unflatten(values);
}

} // namespace topout
