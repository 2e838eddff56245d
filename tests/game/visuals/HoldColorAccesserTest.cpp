/*
 * Checks how a hold's two material slots are coloured from a shared colour scheme, by given
 * materials, and over time by highlights and warnings. The fixture fills the scheme with two
 * entries before each test, and its helper builds a hold whose slots start in known colours. A
 * test then calls the painting methods, steps frames where a fade is involved, and reads the slots
 * back through the graphic.
 */
#include "game/visuals/scheme/HoldColorAccesser.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/visuals/scheme/ColorHolder.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "game/visuals/scheme/Material.h"

#include <gtest/gtest.h>

namespace topout {
namespace {

using engine::Color;

// Neither starting colour occurs in the scheme, and the two differ, so a slot that was left alone
// can be told from a painted one.
const Color kBefore{0.1f, 0.1f, 0.1f, 1};
const Color kBeforeSecond{0.2f, 0.2f, 0.2f, 1};

class HoldColorAccesserTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    ColorHolder& colors = rt.Asset<ColorHolder>("colors");

    void SetUp() override {
        // The position in this list is the number passed to SetColor. Number 1 selects the second
        // entry, whose first colour goes to slot 0 and second colour to slot 1.
        colors.holdColors.push_back(
            {{0.1f, 0.5f, 0.4f, 1}, {0.2f, 0.7f, 0.6f, 1}, {1, 1, 1, 1}, {1, 0.2f, 0.2f, 1}});
        colors.holdColors.push_back(
            {{0.7f, 0.3f, 0.2f, 1}, {0.9f, 0.4f, 0.3f, 1}, {1, 1, 1, 1}, {1, 0.2f, 0.2f, 1}});
    }

    // Wires the hold by hand: the graphic, the type and the scheme must be set before a test
    // paints. The tests reach the slots through paint.mr.
    HoldColorAccesser& Hold(int holdType) {
        engine::GameObject& object = rt.CreateObject("Hold");
        auto& graphic = object.AddComponent<HoldGraphic>();
        graphic.materials = {kBefore, kBeforeSecond};
        auto& paint = object.AddComponent<HoldColorAccesser>();
        paint.mr = &graphic;
        paint.holdType = holdType;
        paint.colorHolder = &colors;
        return paint;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(HoldColorAccesserTest, SetColorPaintsTheSlotsTheHoldTypeHas) {
    struct Case {
        int holdType;
        Color main, second;
    };
    // Types 0 and -1 paint nothing, 3 paints slot 0 alone, and 5 paints both slots.
    const Case cases[] = {
        {0, kBefore, kBeforeSecond},
        {-1, kBefore, kBeforeSecond},
        {3, {0.7f, 0.3f, 0.2f, 1}, kBeforeSecond},
        {5, {0.7f, 0.3f, 0.2f, 1}, {0.9f, 0.4f, 0.3f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("holdType " + std::to_string(c.holdType));
        HoldColorAccesser& paint = Hold(c.holdType);
        paint.SetColor(1);
        // The colour number is recorded even for types that paint no slot.
        EXPECT_EQ(paint.holdColor, 1);
        EXPECT_EQ(paint.mr->MaterialColor(0), c.main);
        EXPECT_EQ(paint.mr->MaterialColor(1), c.second);
    }
}

TEST_F(HoldColorAccesserTest, AnUncolouredHoldIgnoresHighlightsAndMaterials) {
    HoldColorAccesser& paint = Hold(0);
    paint.SetColor(0);
    paint.Highlight(true);
    paint.Warning();
    Material dark;
    dark.name = "routeDark";
    dark.color = {0, 0, 1, 1};
    engine::ScopedLogCapture log;
    paint.SetMaterials(&dark, &dark);
    EXPECT_TRUE(log.sink.Contains("set material routeDark"));
    // Half a second of frames gives a fade started by the highlight or the warning time to show.
    Frames(30);
    EXPECT_EQ(paint.mr->MaterialColor(0), kBefore);
}

TEST_F(HoldColorAccesserTest, HighlightFadesInAThirdOfASecondAndAWarningComesBack) {
    HoldColorAccesser& paint = Hold(3);
    paint.SetColor(0);
    const Color own = paint.mr->MaterialColor(0);
    paint.Highlight(true);
    // Ten frames are 1/6 s, half of the fade. An even blend of red from 0.1 to 1 would be near
    // 0.55, between the two bounds.
    Frames(10);
    const Color halfway = paint.mr->MaterialColor(0);
    EXPECT_GT(halfway.r, own.r + 0.2f);
    EXPECT_LT(halfway.r, 0.9f);
    Frames(15);
    // The last blend written is the one just short of the target.
    EXPECT_GT(paint.mr->MaterialColor(0).r, 0.9f);

    HoldColorAccesser& warned = Hold(4);
    warned.SetColor(1);
    const Color start = warned.mr->MaterialColor(0);
    warned.Warning();
    Frames(12);
    EXPECT_GT(warned.mr->MaterialColor(0).r, start.r + 0.1f);
    // With the 12 frames before, this makes 42 frames or 0.7 s, after which the hold must have
    // exactly its own colour again.
    Frames(30);
    EXPECT_EQ(warned.mr->MaterialColor(0), start);
}

TEST_F(HoldColorAccesserTest, SetMaterialsUsesTheMaterialsColours) {
    Material dark, bright;
    dark.color = {0, 0, 0.5f, 1};
    bright.color = {0, 0, 1, 1};
    HoldColorAccesser& plain = Hold(2);
    // Type 2 takes the first material for slot 0 and leaves slot 1 alone; type 6 below also takes
    // the second material.
    plain.SetMaterials(&dark, &bright);
    EXPECT_EQ(plain.mr->MaterialColor(0), dark.color);
    EXPECT_EQ(plain.mr->MaterialColor(1), kBeforeSecond);
    HoldColorAccesser& marked = Hold(6);
    marked.SetMaterials(&dark, &bright);
    EXPECT_EQ(marked.mr->MaterialColor(1), bright.color);
}

} // namespace
} // namespace topout
