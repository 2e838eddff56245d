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
// Where the hands and feet sit on their holds: apart, on top of the hold.
constexpr float kHandSpread = 0.07f, kHandLift = 0.05f;
constexpr float kFootSpread = 0.15f, kFootLift = 0.03f;
// Hands take the side of the hold nearest the feet, feet the side nearest the hands: more so
// the farther apart they are, by up to kReachOnHold more a cell beyond the first.
constexpr float kTowardsEachOther = 0.04f, kReachOnHold = 0.06f;
// With the feet below the hands the hips hang under the hands by this share of the drop to the
// feet, at most by kHang (arms and torso nearly straight), so the legs keep room to bend; they
// sit this share of the way across towards the feet.
constexpr float kHipDropShare = 0.76f, kHang = 0.95f, kHipAcross = 0.55f;
// With the feet beside the hands the body hangs below the hands, the hips a little towards the
// feet, the legs reaching up to them.
constexpr float kHangBeside = 0.8f, kHipAcrossBeside = 0.45f;
} // namespace

ClimberPose RestPose(Vector2 stance) {
    ClimberPose p;
    const float beyond = std::clamp(stance.Magnitude() - 1, 0.0f, 1.5f);
    const Vector2 inwards = stance.Normalized() * (kTowardsEachOther + kReachOnHold * beyond);
    const Vector2 hands = Vector2{0, kHandLift} + inwards, feet = stance + Vector2{0, kFootLift} - inwards;
    p.handLeft = hands - Vector2{kHandSpread, 0};
    p.handRight = hands + Vector2{kHandSpread, 0};
    p.footLeft = feet - Vector2{kFootSpread, 0};
    p.footRight = feet + Vector2{kFootSpread, 0};
    if (stance.y < 0)
        p.hip = {hands.x + (feet.x - hands.x) * kHipAcross,
                 hands.y - std::min(kHang, (hands.y - feet.y) * kHipDropShare)};
    else
        p.hip = {hands.x + (feet.x - hands.x) * kHipAcrossBeside, hands.y - kHangBeside};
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
