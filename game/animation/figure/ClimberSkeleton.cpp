#include "game/animation/figure/ClimberSkeleton.h"

#include "game/animation/figure/ClimberPose.h"
#include "game/animation/figure/ClimberStyle.h"

#include <algorithm>
#include <cmath>

namespace topout {

using engine::Vector2;

namespace {

// How far the torso turns towards hands to one side of the hips, and at most.
constexpr float kTurnPerCell = 0.7f, kMaxTurn = 0.8f;
// The shoulders sit a little below the base of the neck, the hip joints a little inside the hips.
// The share of the arm the torso keeps room for before it leans out, and how short it gets.
constexpr float kArmShare = 0.9f, kShortestTorso = 0.6f;
// The head with its hair or hat, in head radii above the neck.
constexpr float kHeadHeight = 2.6f;
constexpr float kShoulderDrop = 0.04f, kHipInset = 0.75f;
// Limbs stop just short of straight before the hips give way, and the hips give way in a few
// halving steps.
constexpr float kNearlyStraight = 0.985f;
constexpr int kFitSteps = 16;
// What is still out of reach after that, a limb stretches for, up to this much, as drawn limbs
// may; beyond it the limb points at its hold.
constexpr float kMostStretch = 1.25f;
// The elbows bend out and down, the knees out and down.
constexpr Vector2 kElbowBend{1, -0.6f}, kKneeBend{1, -0.8f};
// A bent elbow or knee points partly out from the wall, towards the onlooker: only this share
// of how far it stands off the line from shoulder to hand, or hip to foot, shows.
constexpr float kElbowShows = 0.85f, kKneeShows = 0.6f;

struct Frame {
    Vector2 up, across, neck, shoulder[2], hipJoint[2];
};

Frame TorsoFrame(const ClimberPose& pose, Vector2 pelvis, const climber_style::CharacterBuild& build) {
    const Vector2 hands = (pose.handLeft + pose.handRight) * 0.5f;
    // Only hands above the hips pull the torso round.
    const float above = std::clamp((hands.y - pelvis.y) / 0.5f, 0.0f, 1.0f);
    const float turn = std::clamp((hands.x - pelvis.x) * kTurnPerCell, -kMaxTurn, kMaxTurn) * above;
    const float angle = std::atan(turn) + pose.lean;
    Frame f;
    f.up = {std::sin(angle), std::cos(angle)};
    f.across = {f.up.y, -f.up.x};
    // With the hands close above the hips the torso leans out from the wall: it looks shorter.
    const float room = (hands - pelvis).Magnitude() / (build.torso + kArmShare * (build.upperArm + build.forearm));
    float torso = build.torso * (1 - above * (1 - std::clamp(room, kShortestTorso, 1.0f)));
    // ... and further when the head would come up between the hands: it stays under them.
    const float lowerHand = std::min(pose.handLeft.y, pose.handRight.y);
    const float headRoom = (lowerHand - pelvis.y) / std::max(f.up.y, 0.5f) - build.neck - kHeadHeight * build.headRadius;
    torso -= above * (torso - std::max(build.torso * kShortestTorso, std::min(torso, headRoom)));
    f.neck = pelvis + f.up * torso;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        f.shoulder[i] = f.neck - f.up * kShoulderDrop + f.across * (side * build.shoulders);
        f.hipJoint[i] = pelvis + f.across * (side * build.hips * kHipInset);
    }
    return f;
}

// A limb from `root` to `target`: stretched a little when that is too far, its bend seen partly
// end on. The joint bends the way of `bendTowards` as far as that lies across the limb; a limb
// pointing along it bends straight out of the wall, so the joint never jumps from one side of the
// limb to the other as the limb turns.
TwoBone Limb(Vector2 root, Vector2 target, float upper, float lower, Vector2 bendTowards, float shows) {
    const float stretch = std::clamp((target - root).Magnitude() / (upper + lower), 1.0f, kMostStretch);
    TwoBone limb = SolveTwoBone(root, target, upper * stretch, lower * stretch, bendTowards);
    const Vector2 line = limb.end - root;
    const float length = line.Magnitude();
    if (length > 1e-4f) {
        const Vector2 dir = line * (1 / length), bend = bendTowards.Normalized();
        const float across = std::fabs(dir.x * bend.y - dir.y * bend.x);
        const Vector2 onLine = root + dir * engine::Dot(limb.joint - root, dir);
        limb.joint = onLine + (limb.joint - onLine) * (shows * across);
    }
    return limb;
}

} // namespace

TwoBone SolveTwoBone(Vector2 root, Vector2 target, float upper, float lower, Vector2 bendTowards) {
    const Vector2 span = target - root;
    const float distance = span.Magnitude();
    const Vector2 dir = distance > 1e-6f ? span * (1 / distance) : Vector2{0, -1};
    const float longest = upper + lower, shortest = std::fabs(upper - lower);
    if (distance >= longest) return {root + dir * upper, root + dir * longest};
    const float reach = std::max(distance, shortest);
    // Along the line and off it, by the law of cosines.
    const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const float off = std::sqrt(std::max(0.0f, upper * upper - along * along));
    Vector2 side{-dir.y, dir.x};
    if (engine::Dot(side, bendTowards) < 0) side = -side;
    return {root + dir * along + side * off, distance >= shortest ? target : root + dir * reach};
}

ClimberSkeleton PoseSkeleton(const ClimberPose& pose, const climber_style::CharacterBuild& build) {
    const Vector2 hands[2] = {pose.handLeft, pose.handRight};
    const Vector2 feet[2] = {pose.footLeft, pose.footRight};
    const float arm = build.upperArm + build.forearm, leg = build.thigh + build.shin;

    Vector2 pelvis = pose.hip;
    Frame f = TorsoFrame(pose, pelvis, build);
    for (int step = 0; step < kFitSteps; ++step) {
        Vector2 shift{0, 0};
        bool stretched = false;
        for (int i = 0; i < 2; ++i) {
            const Vector2 toHand = hands[i] - f.shoulder[i], toFoot = feet[i] - f.hipJoint[i];
            const float armExcess = toHand.Magnitude() - arm * kNearlyStraight;
            const float legExcess = toFoot.Magnitude() - leg * kNearlyStraight;
            if (armExcess > 0) shift = shift + toHand.Normalized() * (armExcess * 0.4f), stretched = true;
            if (legExcess > 0) shift = shift + toFoot.Normalized() * (legExcess * 0.4f), stretched = true;
        }
        if (!stretched) break;
        pelvis = pelvis + shift;
        f = TorsoFrame(pose, pelvis, build);
    }

    ClimberSkeleton s;
    s.pelvis = pelvis;
    s.neck = f.neck;
    s.up = f.up;
    s.across = f.across;
    s.head = f.neck + f.up * (build.neck + build.headRadius);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const TwoBone armBones = Limb(f.shoulder[i], hands[i], build.upperArm, build.forearm,
                                      {kElbowBend.x * side, kElbowBend.y}, kElbowShows);
        const TwoBone legBones =
            Limb(f.hipJoint[i], feet[i], build.thigh, build.shin, {kKneeBend.x * side, kKneeBend.y}, kKneeShows);
        s.shoulder[i] = f.shoulder[i];
        s.elbow[i] = armBones.joint;
        s.hand[i] = armBones.end;
        s.hipJoint[i] = f.hipJoint[i];
        s.knee[i] = legBones.joint;
        s.foot[i] = legBones.end;
    }
    return s;
}

} // namespace topout
