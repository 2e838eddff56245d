/*
 * Builds the climber under a given root: one object whose Animator runs the state machine, and a
 * set of sibling objects that draw the figure. The animator is made and put in its rest state
 * first, because every figure is then handed a pointer to that same animator.
 */
#include "scenes/Climber.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/animation/figure/ClimberStyle.h"
#include "game/core/Assist.h"
#include "scenes/Wiring.h"

#include <string>

namespace scenes {

ClimberModel BuildClimberModel(engine::Runtime& rt, engine::GameObject& root, topout::Material* playerMaterial,
                               const topout::ClimberClipLengths& lengths) {
    engine::Runtime::Batch batch(rt);
    ClimberModel built;
    built.model = &Child(rt, &root, "Model");
    built.animator = &built.model->AddComponent<engine::Animator>();
    // Reduced motion, as set when the climb's scene is built: refusals without the shake.
    built.animator->controller = topout::BuildClimberController(lengths, topout::assist::ReducedMotion());
    built.animator->Play(topout::animation_names::RestName({0, -1}));
    // The index is both the suffix of the object's name and the figure's character number, so
    // characters[i] is the object that draws character i.
    for (int i = 0; i < topout::climber_style::kCharacterCount; ++i) {
        engine::GameObject& character = Child(rt, &root, "Character" + std::to_string(i));
        auto& figure = character.AddComponent<topout::ClimberFigure>();
        figure.animator = built.animator;
        figure.material = playerMaterial;
        figure.character = i;
        built.characters.push_back(&character);
    }
    return built;
}

} // namespace scenes
