/*
 * Stores states by name and transitions in the order they were added, and answers the lookups that
 * drive playback.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorController::AddState(const std::string& name, ClipPtr clip) {
    // A replaced state keeps its address while its contents are reset, and map nodes do not move
    // when others are added, so pointers to states stay valid.
    AnimatorState& state = states[name];
    state = AnimatorState{};
    state.name = name;
    state.clip = std::move(clip);
    return state;
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

AnimatorState* AnimatorController::FindState(const std::string& name) {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

const AnimatorTransition* AnimatorController::FindTransition(const std::string& state,
                                                             const std::string& trigger) const {
    const AnimatorTransition* any = nullptr;
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger != trigger) continue;
        if (t.from == state) return &t;
        // Only remembered: a transition from `state` itself may still follow and takes precedence.
        if (t.from.empty() && !any) any = &t;
    }
    return any;
}

} // namespace engine
