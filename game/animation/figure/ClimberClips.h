#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/climbing/ClimberClipLengths.h"

#include <memory>
#include <vector>

namespace engine {
class AnimatorController;
}

namespace topout {

// The climber's state machine: a state for every name of animation_names (rests, hands and feet
// moves, tops, alternative tops, jumps, rejects), "falling" and "landing", and a "Land" trigger
// from any state to the landing. Every state plays at the "AnimationSpeed" parameter. The clips
// are made from the stance and direction: a move ends exactly in the rest pose of the stance it
// leaves, moved by the distance the root moves when the game commits it.
// `stillRefusals`: a refused move does without the body's shake (reduced motion).
std::shared_ptr<engine::AnimatorController> BuildClimberController(const ClimberClipLengths& lengths,
                                                                   bool stillRefusals = false);

// The clips whose end completes a move (hands and feet moves, jumps), each once.
std::vector<engine::ClipPtr> ClimberMoveClips(const engine::AnimatorController& controller);

} // namespace topout
