/*
 * Checks the character palette from stored choice to painted pixel. Each colour scheme owns one
 * pixel of a 4 x 4 grid, and its current choice is mirrored in the generator's grid, the settings
 * store and the character data. The generator reads the stored choices or falls back to defaults
 * when it starts, so a test writes settings and enables drawing before it calls Started. Later
 * edits go through the generator, which keeps the scheme and the grid in step. Two small record
 * classes are checked for lookups outside their lists.
 */
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/ColorHolder.h"
#include "game/visuals/scheme/ColorTexGenerator.h"
#include "game/visuals/scheme/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace topout {
namespace {

using engine::Color;

// Eleven schemes fill pixels (0, 0) to (2, 2) column by column within each row, leaving 5 of the
// 16 pixels without a scheme.
constexpr int kSchemes = 11;
constexpr int kChoices = 8;

// Choice i of scheme s: a colour no other choice has.
Color ChoiceColor(int s, int i) { return {static_cast<float>(s) / 16, static_cast<float>(i) / 8, 0.5f, 1}; }

// The palette editor of the character screen with 11 schemes of 8 choices each, scheme s painting
// pixel (s % 4, s / 4).
class PaletteTest : public ::testing::Test {
protected:
    // The runtime is declared first because the two references below are initialised from it.
    engine::Runtime rt;
    Material& material = rt.Asset<Material>("playerMaterial");
    CharacterData& character = rt.Asset<CharacterData>("characterData");
    ColorTexGenerator* generator = nullptr;

    ColorTexGenerator& Make() {
        engine::Runtime::Batch batch(rt);
        generator = &rt.CreateObject("Palette").AddComponent<ColorTexGenerator>();
        generator->material = &material;
        generator->characterData = &character;
        for (int s = 0; s < kSchemes; ++s) {
            ColorScheme scheme;
            scheme.bodyPart = "part" + std::to_string(s);
            scheme.pixelCoordinate = {static_cast<float>(s % 4), static_cast<float>(s / 4)};
            for (int i = 0; i < kChoices; ++i)
                scheme.colors.push_back(ChoiceColor(s, i));
            generator->colorSchemes.push_back(scheme);
        }
        return *generator;
    }

    // Runs one frame after building, so the palette has been loaded and painted when this returns.
    void Started() {
        Make();
        rt.Frame(1.0 / 60);
    }

    // The grid is indexed by column and then row: scheme 6 is at [2][1].
    int ShownChoice(int s) const {
        return generator->colorIndices[static_cast<size_t>(s % 4)][static_cast<size_t>(s / 4)];
    }
    Color ShownColor(int s) const {
        return generator->colors[static_cast<size_t>(s % 4)][static_cast<size_t>(s / 4)];
    }
    // The settings key is the bare scheme number. The fallback of -1 is no valid choice, so a key
    // that was never written cannot pass for choice 0.
    int Stored(int s) { return rt.settings().GetInt(std::to_string(s), -1); }
};

TEST_F(PaletteTest, FirstRunPaintsAndStoresTheDefaultChoices) {
    engine::Renderer& renderer = rt.EnableDrawing();
    Started();
    // The defaults differ between schemes, so a palette merely filled with zeros would fail.
    const int expected[] = {7, 0, 0, 0, 6, 6, 0, 1, 0, 1, 0};
    for (int s = 0; s < kSchemes; ++s) {
        SCOPED_TRACE("scheme " + std::to_string(s));
        EXPECT_EQ(ShownChoice(s), expected[s]);
        EXPECT_EQ(Stored(s), expected[s]);
        EXPECT_EQ(generator->colorSchemes[static_cast<size_t>(s)].currentIndex, expected[s]);
        EXPECT_EQ(character.colorIndices[static_cast<size_t>(s % 4)][static_cast<size_t>(s / 4)],
                  expected[s]);
    }

    // The material samples the palette, whose pixels hold the choices at 16-bit precision.
    ASSERT_NE(generator->texture, engine::kWhiteTexture);
    EXPECT_EQ(material.GetTexture("Tex"), generator->texture);
    const engine::Picture* picture = renderer.textures().Get(generator->texture);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 4);
    ASSERT_EQ(picture->height, 4);
    // The picture holds the rounded colour, so the expected one goes through the same rounding
    // first.
    const Color seven = ColorTexGenerator::ToRgb565(ChoiceColor(0, 7));
    const uint32_t pixel = picture->At(0, 0);
    // Red is in the lowest byte, then green, then blue. The tolerance is just over half an 8-bit
    // step (1/255 is about 0.0039).
    EXPECT_NEAR((pixel & 0xFF) / 255.0f, seven.r, 0.002f);
    EXPECT_NEAR(((pixel >> 8) & 0xFF) / 255.0f, seven.g, 0.002f);
    EXPECT_NEAR(((pixel >> 16) & 0xFF) / 255.0f, seven.b, 0.002f);
    // 5 bits of red, 6 of green: 1/31 and 1/63 steps, as 8-bit pixels.
    EXPECT_NEAR(ColorTexGenerator::ToRgb565({0.5f, 0.5f, 0.5f, 1}).r, 16.0f / 31, 1.0f / 255);
    // Half of 63 is 31.5, which rounds up to 32; the neighbouring 31/63 would be outside the
    // tolerance.
    EXPECT_NEAR(ColorTexGenerator::ToRgb565({0.5f, 0.5f, 0.5f, 1}).g, 32.0f / 63, 1.0f / 255);
}

TEST_F(PaletteTest, StoredChoicesAreShownAndSurviveAConfirmWithoutEdits) {
    // Written before the start, when they are read. Scheme 0 gets 0 and scheme 1 gets 3, where the
    // defaults would be 7 and 0.
    for (int s = 0; s < kSchemes; ++s)
        rt.settings().SetInt(std::to_string(s), (s * 3) % kChoices);
    Started();
    for (int s = 0; s < kSchemes; ++s) {
        EXPECT_EQ(ShownChoice(s), (s * 3) % kChoices);
        EXPECT_EQ(generator->colorSchemes[static_cast<size_t>(s)].GetIndex(), (s * 3) % kChoices);
    }
    // Confirming writes every choice back, so a scheme that was never edited must still hold its
    // loaded value and not a default.
    generator->ConfirmColors();
    for (int s = 0; s < kSchemes; ++s)
        EXPECT_EQ(Stored(s), (s * 3) % kChoices);
    EXPECT_EQ(character.colorIndices, generator->colorIndices);
}

TEST_F(PaletteTest, StepsWrapAroundAtBothEnds) {
    Started();
    ColorScheme& scheme = generator->colorSchemes[1];
    ASSERT_EQ(scheme.currentIndex, 0);
    // Back from 0 goes to 7, and forward from 7 returns to 0.
    generator->ColorBack(1);
    EXPECT_EQ(scheme.currentIndex, kChoices - 1);
    EXPECT_EQ(ShownChoice(1), kChoices - 1);
    generator->ColorForward(1);
    EXPECT_EQ(scheme.currentIndex, 0);
    EXPECT_EQ(ShownChoice(1), 0);

    // A scheme without choices has nothing to wrap around, and a remainder by its zero count would
    // be undefined, so it has to stay at 0.
    ColorScheme empty;
    EXPECT_EQ(empty.UpdateIndex(-1), 0);
    EXPECT_EQ(empty.UpdateIndex(1), 0);
}

TEST_F(PaletteTest, RandomChoicesKeepMatchingPartsTogether) {
    Started();
    // Several rounds make it unlikely that the linked schemes agree by chance.
    for (int round = 0; round < 5; ++round) {
        generator->RandomColorArray();
        const auto& schemes = generator->colorSchemes;
        // Schemes 2 and 3 follow scheme 1, and scheme 4 follows scheme 0.
        EXPECT_EQ(schemes[2].currentIndex, schemes[1].currentIndex);
        EXPECT_EQ(schemes[3].currentIndex, schemes[1].currentIndex);
        EXPECT_EQ(schemes[4].currentIndex, schemes[0].currentIndex);
        for (int s = 0; s < kSchemes; ++s) {
            EXPECT_GE(schemes[static_cast<size_t>(s)].currentIndex, 0);
            EXPECT_LT(schemes[static_cast<size_t>(s)].currentIndex, kChoices);
            EXPECT_EQ(ShownChoice(s), schemes[static_cast<size_t>(s)].currentIndex);
        }
    }
}

TEST_F(PaletteTest, AChoiceOutsideTheSchemePaintsBlackAndIsRecorded) {
    Started();
    // Only choices 0 to 7 exist: 42 is recorded in the grid as given, while the pixel falls back
    // to opaque black.
    generator->UpdateColor(5, 42);
    EXPECT_EQ(ShownChoice(5), 42);
    EXPECT_EQ(ShownColor(5), (Color{0, 0, 0, 1}));
    // The scheme's own choice is the editor's business, not UpdateColor's.
    EXPECT_EQ(generator->colorSchemes[5].currentIndex, 6);
}

TEST_F(PaletteTest, WithoutARendererThePaletteIsKeptButNoTextureIsMade) {
    ASSERT_EQ(rt.renderer(), nullptr);
    Started();
    EXPECT_EQ(generator->texture, engine::kWhiteTexture);
    EXPECT_FALSE(material.HasTexture("Tex"));
    EXPECT_EQ(ShownChoice(0), 7);
}

TEST(ColorRecords, LookUpsOutsideTheListsGiveNothing) {
    ColorHolder colors;
    EXPECT_EQ(colors.GetHoldColor(0), nullptr);
    EXPECT_EQ(colors.GetWallColors(0), nullptr);

    CharacterData data;
    // Both ends of the list are 1, so the zeros expected below cannot come from clamping the index
    // into range.
    data.maleFemale = {1, 0, 1};
    data.characterSelected = 2;
    EXPECT_EQ(data.GetGender(), 1);
    data.characterSelected = 3;
    EXPECT_EQ(data.GetGender(), 0);
    data.characterSelected = -1;
    EXPECT_EQ(data.GetGender(), 0);
}

} // namespace
} // namespace topout
