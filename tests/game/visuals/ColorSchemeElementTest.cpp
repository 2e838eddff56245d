/*
 * Checks that Init paints three swatch images fully opaque whatever alpha its colours carry, and
 * that the label takes the last of the two strings it is given.
 */
#include "game/visuals/scheme/ColorSchemeElement.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

using engine::Color;

TEST(ColorSchemeElementTest, SchemeButtonsShowOpaqueSwatchesAndTheName) {
    engine::Runtime rt;
    engine::GameObject& button = rt.CreateObject("Scheme");
    auto& element = button.AddComponent<ColorSchemeElement>();
    element.colorHair = &button.AddComponent<engine::Image>();
    element.colorShirt = &button.AddComponent<engine::Image>();
    element.colorPants = &button.AddComponent<engine::Image>();
    element.buttonText = &button.AddComponent<engine::Text>();
    // Alphas 0.2, 0 and 0.5 all have to come out as 1, while red, green and blue pass through
    // unchanged.
    element.Init({1, 0, 0, 0.2f}, {0, 1, 0, 0}, {0, 0, 1, 0.5f}, "ignored", "Glacier");
    EXPECT_EQ(element.colorHair->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(element.colorShirt->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(element.colorPants->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(element.buttonText->text, "Glacier");
}

} // namespace
} // namespace topout
