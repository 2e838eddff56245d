/*
 * Draws tutorial pictures in software and judges them by the light in the resulting pixels or by
 * the size of their words. The fixture nests a picture inside a card on a canvas; each test then
 * picks the player's kind through the device kind and the "VirtualButtons" setting. These are read
 * when a frame is drawn, so they must be set before DrawFrame, and the results are taken after it.
 * No reference images are kept: looks are compared with each other or with a threshold.
 */
#include "game/tutorial/TutorialUIManager.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiRasterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace topout {
namespace {

const engine::Vector2 kScreen{540, 960};

// One prompt picture on a black screen, drawn in software, the way each kind of player sees it.
class TutorialPictureTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    // This reference is initialised from rt, so it must stay declared after it; members are
    // initialised in the order of their declaration.
    engine::Renderer& renderer = rt.EnableDrawing();
    engine::Image* card = nullptr;
    TutorialPicture* picture = nullptr;

    TutorialPictureTest() {
        // Backdrop and card are both black, so the light summed later comes from the drawing
        // itself.
        renderer.backdropTop = renderer.backdropBottom = {0, 0, 0, 1};
        rt.input.screenSize = kScreen;
        engine::GameObject& canvas = rt.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& image = rt.CreateObject("CentralPicture");
        image.SetParent(&canvas);
        image.AddComponent<engine::RectTransform>().Pin({0, 0}, {600, 600}, {0, 0});
        card = &image.AddComponent<engine::Image>();
        card->color = {0, 0, 0, 1};
        engine::GameObject& drawing = rt.CreateObject("Drawing");
        drawing.SetParent(&image);
        drawing.AddComponent<engine::RectTransform>().Stretch();
        picture = &drawing.AddComponent<TutorialPicture>();
    }
    // The picture's pixels as a signature: the light summed over a 4 x 4 grid of its box.
    std::vector<float> Look(const std::string& name, engine::DeviceKind device, const char* buttons) {
        // Device, setting, name and phase are all set again on each call, so a look does not
        // depend on the one taken before it.
        rt.input.deviceKind = device;
        rt.settings().SetString("VirtualButtons", buttons);
        picture->picture = name;
        picture->phase = 0.1f;
        const ui_test::Pixels p = ui_test::DrawFrame(renderer, rt, kScreen);
        std::vector<float> cells;
        // Four cells of 75 pixels a side cover a box of 300 by 300 pixels. The cells are stored
        // row by row, so two looks can be compared index by index.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) cells.push_back(p.Sum(1, x * 75, y * 75, x * 75 + 75, y * 75 + 75));
        return cells;
    }
    static float Total(const std::vector<float>& cells) {
        float sum = 0;
        for (float c : cells) sum += c;
        return sum;
    }
};

TEST_F(TutorialPictureTest, EachPromptIsDrawnInTheKeysTheButtonsOrTheSwipesOfThePlayer) {
    // Each name is drawn for three players: keys on a desktop, on-screen buttons on a desktop, and
    // swipes on a handheld. The pairwise comparisons would catch a setting that is ignored, since
    // two signatures would then be equal.
    for (const char* name : {"swipeLeft", "swipeRight", "jumpCharge", "jumpTrigger"}) {
        SCOPED_TRACE(name);
        const auto keys = Look(name, engine::DeviceKind::Desktop, "False");
        const auto buttons = Look(name, engine::DeviceKind::Desktop, "True");
        const auto swipes = Look(name, engine::DeviceKind::Handheld, "False");
        for (const auto* look : {&keys, &buttons, &swipes}) EXPECT_GT(Total(*look), 500) << "something is drawn";
        EXPECT_NE(keys, buttons);
        EXPECT_NE(keys, swipes);
        EXPECT_NE(buttons, swipes);
    }
    EXPECT_GT(Total(Look("jumpCondition", engine::DeviceKind::Desktop, "False")), 500);
    EXPECT_NE(Look("swipeLeft", engine::DeviceKind::Desktop, "False"),
              Look("swipeRight", engine::DeviceKind::Desktop, "False"))
        << "W A S D for the feet, the arrows for the hands";
}

TEST_F(TutorialPictureTest, AnUnknownPictureOrAFadedCardDrawsNothing) {
    // The card is still opaque here, so the blank result is due to the unknown name. Below, the
    // name is a known one and the card's alpha of 0 is what blanks it.
    EXPECT_FLOAT_EQ(Total(Look("swipeUp", engine::DeviceKind::Desktop, "False")), 0);
    card->color.a = 0;
    EXPECT_FLOAT_EQ(Total(Look("swipeLeft", engine::DeviceKind::Desktop, "False")), 0);
}

// The words in a picture (the on-screen buttons' "JUMP" and "HANDS", "feet under hands") read on
// a phone upright or on its side as plain text does there; a desktop draws them to the box.
TEST_F(TutorialPictureTest, WordsInAPictureAreNeverBelowAPhonesSmallestText) {
    // Half the fixture's size on each side, small enough that words scaled to the box fall below
    // 14 pixels.
    card->gameObject().GetComponent<engine::RectTransform>()->Pin({0, 0}, {300, 300}, {0, 0});
    card->color.a = 1;
    const struct {
        const char* name;
        const char* buttons;
    } kPictures[] = {{"jumpTrigger", "True"}, {"swipeLeft", "True"}, {"swipeRight", "True"}, {"jumpCondition", "False"}};
    // The same two lengths are used both ways round, so the limit is checked against a narrow
    // screen and a low one.
    for (const engine::Vector2 screen : {engine::Vector2{390, 844}, engine::Vector2{844, 390}})
        for (const auto& [name, buttons] : kPictures) {
            SCOPED_TRACE(std::string(name) + (screen.x < screen.y ? " upright" : " on its side"));
            rt.input.screenSize = screen;
            rt.settings().SetString("VirtualButtons", buttons);
            picture->picture = name;
            // The word size is read after a frame has been drawn for the given device, because the
            // picture records it while drawing.
            auto words = [&](engine::DeviceKind device) {
                rt.input.deviceKind = device;
                ui_test::DrawFrame(renderer, rt, screen);
                return picture->wordsPixels;
            };
            // The desktop check shows that the box alone would give less than 14. Without it the
            // handheld check could pass merely because the box was large enough.
            EXPECT_LT(words(engine::DeviceKind::Desktop), 14) << "a box this small draws small words";
            EXPECT_GE(words(engine::DeviceKind::Handheld), 14);
        }
}

} // namespace
} // namespace topout
