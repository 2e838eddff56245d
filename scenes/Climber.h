#pragma once

#include <vector>

namespace engine {
class Animator;
class GameObject;
class Runtime;
} // namespace engine

namespace topout {
class Material;
struct ClimberClipLengths;
} // namespace topout

namespace scenes {

struct ClimberModel {
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::GameObject*> characters;
};

// Under `root` (the climber's root object): "Model" with the Animator running the climber's
// state machine, and one child per character ("Character0", ...) drawing the figure in the
// colours of `playerMaterial`. All at the root's position, all active, resting in the rest stance.
ClimberModel BuildClimberModel(engine::Runtime& rt, engine::GameObject& root, topout::Material* playerMaterial,
                               const topout::ClimberClipLengths& lengths);

} // namespace scenes
