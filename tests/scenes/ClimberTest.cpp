/*
 * Checks the object tree and the animation wiring that BuildClimberModel returns: a model child
 * that holds the animator, and three character figures beside it under the same root. The single
 * test compares the returned pointers with the tree, then steps one frame to see the state machine
 * running.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/ClimberClipLengths.h"
#include "game/animation/figure/ClimberFigure.h"
#include "game/visuals/scheme/Material.h"
#include "scenes/Climber.h"

#include <gtest/gtest.h>

#include <string>

namespace scenes {
namespace {

TEST(ClimberModel, AModelWithItsStateMachineAndOneFigurePerCharacterUnderTheRoot) {
    engine::Runtime rt;
    engine::GameObject& root = rt.CreateObject("Climber");
    // Away from the origin, so that the zero local positions checked below mean the parts sit on
    // the root.
    root.transform().localPosition = {3, 4, 0};
    auto& material = rt.Asset<topout::Material>("PlayerMaterial");
    topout::ClimberClipLengths lengths;
    // A recognisable length that must come out again as the clip length of state "a4".
    lengths.move = 0.7f;
    const ClimberModel built = BuildClimberModel(rt, root, &material, lengths);

    ASSERT_NE(built.model, nullptr);
    EXPECT_EQ(built.model->name, "Model");
    EXPECT_EQ(&built.model->transform().parent()->gameObject(), &root);
    ASSERT_NE(built.animator, nullptr);
    EXPECT_EQ(built.model->GetComponent<engine::Animator>(), built.animator);
    ASSERT_NE(built.animator->controller, nullptr);
    EXPECT_FLOAT_EQ(built.animator->controller->FindState("a4")->clip->length, 0.7f);

    ASSERT_EQ(built.characters.size(), 3u);
    for (size_t i = 0; i < built.characters.size(); ++i) {
        engine::GameObject& character = *built.characters[i];
        EXPECT_EQ(character.name, "Character" + std::to_string(i));
        EXPECT_EQ(&character.transform().parent()->gameObject(), &root);
        EXPECT_TRUE(character.activeSelf());
        EXPECT_EQ(character.transform().localPosition, engine::Vector3::Zero());
        const auto* figure = character.GetComponent<topout::ClimberFigure>();
        ASSERT_NE(figure, nullptr);
        // The figures share one animator and one material; only the character index differs.
        EXPECT_EQ(figure->animator, built.animator);
        EXPECT_EQ(figure->material, &material);
        EXPECT_EQ(figure->character, static_cast<int>(i));
    }
    EXPECT_EQ(built.model->transform().localPosition, engine::Vector3::Zero());

    // It hangs at rest from the start, and the machine runs with the frames.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(built.animator->CurrentState(), "rest_0-1");
    EXPECT_GT(built.animator->NormalizedTime(), 0);
}

} // namespace
} // namespace scenes
