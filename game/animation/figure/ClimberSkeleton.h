#pragma once

#include "engine/core/Vector.h"

namespace topout {

struct ClimberPose;

namespace climber_style {
struct CharacterBuild;
}

// Two bones from `root` towards `target`, lengths `upper` and `lower`: the joint bends to the
// side of `bendTowards` (a direction). A target out of reach gives a straight limb pointing at it;
// one too close is pushed out to the nearest reachable distance.
struct TwoBone {
    engine::Vector2 joint;
    engine::Vector2 end;
};
TwoBone SolveTwoBone(engine::Vector2 root, engine::Vector2 target, float upper, float lower,
                     engine::Vector2 bendTowards);

// Every joint of a character posed by `pose`, in the pose's frame (cells, y up).
struct ClimberSkeleton {
    engine::Vector2 pelvis, neck, head;
    // Down the torso from the neck to the pelvis: its axis.
    engine::Vector2 up, across;
    engine::Vector2 shoulder[2], elbow[2], hand[2];
    engine::Vector2 hipJoint[2], knee[2], foot[2];
};

// Places the torso from the pose's hips, turned towards the hands and by the pose's lean, then
// reaches the limbs to the hands and feet. When the hands or feet are beyond the arms' or legs'
// reach the hips give way towards them first, so longer and shorter builds both hold on; what is
// still out of reach after that is a straight limb. Index 0 is the left limb, 1 the right.
ClimberSkeleton PoseSkeleton(const ClimberPose& pose, const climber_style::CharacterBuild& build);

} // namespace topout
