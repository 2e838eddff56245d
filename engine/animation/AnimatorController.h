#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A state plays one clip. `speedParameter` names a float parameter that multiplies the
// playback speed ("AnimationSpeed"); `next` is the state that follows when a clip that does
// not loop reaches its end, cross-faded over `nextFade` seconds (none: it holds its last pose).
struct AnimatorState {
    std::string name;
    ClipPtr clip;
    std::string speedParameter;
    std::string next;
    float nextFade = 0;
};

// Set `trigger` while in `from` (empty: in any state) and the machine goes to `to`, fading over
// `fade` seconds. The trigger is used up by the transition it fires.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
    float fade = 0;
};

// The states and transitions of a state machine; several animators may share one.
class AnimatorController {
public:
    // Adds or replaces the state `name`.
    AnimatorState& AddState(const std::string& name, ClipPtr clip);
    void AddTransition(AnimatorTransition transition);

    const AnimatorState* FindState(const std::string& name) const;
    AnimatorState* FindState(const std::string& name);
    // The first transition out of `state` on `trigger` (its own before the any-state ones).
    const AnimatorTransition* FindTransition(const std::string& state, const std::string& trigger) const;
    const std::map<std::string, AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }

private:
    std::map<std::string, AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

} // namespace engine
