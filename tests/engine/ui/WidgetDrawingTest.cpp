#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "tests/engine/ui/UiRasterKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ui_test {
namespace {

constexpr float kPi = 3.14159265358979323846f;
const engine::Vector2 kScreen{540, 960};

// A black backdrop and one canvas at the 540 x 960 window (scale 0.5).
class WidgetDrawingTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::Renderer& renderer = rt.EnableDrawing();
    engine::GameObject& canvas = rt.CreateObject("Canvas");

    WidgetDrawingTest() {
        renderer.backdropTop = renderer.backdropBottom = {0, 0, 0, 1};
        canvas.AddComponent<engine::Canvas>();
        rt.input.screenSize = kScreen;
    }
    engine::GameObject& Element(const char* name, engine::GameObject& parent, engine::Vector2 at,
                                engine::Vector2 size) {
        engine::GameObject& o = rt.CreateObject(name);
        o.SetParent(&parent);
        o.AddComponent<engine::RectTransform>().Pin({0, 0}, size, at);
        return o;
    }
    // Goes straight to the renderer without advancing the runtime by a frame.
    Pixels Frame() { return DrawFrame(renderer, rt, kScreen); }
};

TEST_F(WidgetDrawingTest, ARadialFillCoversItsShareOfTheDiscClockwiseFromTheTop) {
    // A 200-pixel disc on screen, its centre at (200, 200).
    auto& image = Element("Timer", canvas, {200, 200}, {400, 400}).AddComponent<engine::Image>();
    image.shape = engine::Image::Shape::Ellipse;
    image.type = engine::Image::Type::Filled;
    // Area of the full disc, about 31416 pixels. Dividing the summed red by it gives the visible
    // share; the tolerance of 0.02 is some 630 pixels, room for the smoothed edge.
    const float disc = kPi * 100 * 100;
    struct Case {
        float fill;
        float share;
    };
    for (const Case& c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{1, 1}}) {
        image.fillAmount = c.fill;
        const Pixels p = Frame();
        EXPECT_NEAR(p.Sum(0, 0, 0, 540, 960) / disc, c.share, 0.02f) << "fill " << c.fill;
        if (c.fill == 0.25f) {
            // All of a quarter lies between twelve and three o'clock.
            EXPECT_NEAR(p.Sum(0, 200, 100, 300, 200) / disc, 0.25f, 0.02f);
            // All three samples are about 71 pixels from the centre, well within the radius of
            // 100. Only the upper right one may be lit, which also proves the clockwise direction.
            EXPECT_GT(p.At(250, 150).r, 0.99f);
            EXPECT_LT(p.At(150, 150).r, 0.01f);
            EXPECT_LT(p.At(250, 250).r, 0.01f);
        }
    }
}

TEST_F(WidgetDrawingTest, AStarIsSolidInsideWithItsPointsOutAndADarkerRim) {
    // A 200-pixel star on screen, its centre at (200, 200).
    auto& star = Element("Star", canvas, {200, 200}, {400, 400}).AddComponent<engine::Image>();
    star.shape = engine::Image::Shape::Star;
    star.color = {1, 0.8f, 0.2f, 1};
    const Pixels p = Frame();
    // No seam between the pieces: every pixel near the middle is the star's own colour.
    for (int y = 182; y <= 218; y += 3)
        for (int x = 182; x <= 218; x += 3)
            EXPECT_TRUE(Near(p.At(x, y), star.color, 6.0f / 255)) << x << "," << y;
    // The top point reaches up, the notch between two points stays empty, the rim is darker.
    EXPECT_GT(p.At(200, 108).r, 0.3f);
    EXPECT_LT(p.At(270, 110).r, 0.05f);
    // Four pixels below the top of the star's box. The fill has blue 0.2 and green 0.8, so lower
    // values in both show the darker rim.
    const engine::Color rim = p.At(200, 104);
    EXPECT_LT(rim.b, 0.15f);
    EXPECT_LT(rim.g, 0.7f);
}

TEST_F(WidgetDrawingTest, AButtonLooksPressedAndDisabled) {
    engine::GameObject& object = Element("Play", canvas, {100, 100}, {800, 400});
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<engine::ButtonGraphic>();
    // On screen: x 50..450, y 50..250.
    namespace style = engine::ui_style;
    // The expected red is the fill's alpha, as the backdrop adds nothing.
    const float normal = style::kButtonFill.a;

    Pixels p = Frame();
    EXPECT_NEAR(p.At(250, 150).r, normal, 2.5f / 255);
    EXPECT_NEAR(p.At(53, 150).r, normal, 2.5f / 255) << "the edge before shrinking";

    button.PointerDown();
    p = Frame();
    EXPECT_NEAR(p.At(250, 150).r, normal * (1 - style::kPressedDarken), 2.5f / 255);
    // 3% of the 400-pixel width is 12, or 6 on each side. The left edge moves from 50 to 56, which
    // leaves x = 53 outside the button.
    EXPECT_LT(p.At(53, 150).r, 0.3f) << "3% smaller: the edge moved in by 6 pixels";
    // Ends the press before the disabled look is measured, otherwise darkening and fading would
    // mix.
    button.PointerUp(false);

    button.interactable = false;
    p = Frame();
    EXPECT_NEAR(p.At(250, 150).r, normal * style::kDisabledAlpha, 2.5f / 255);
    button.interactable = true;
    // A locked page shows its buttons as disabled too.
    object.AddComponent<engine::CanvasGroup>().interactable = false;
    p = Frame();
    EXPECT_NEAR(p.At(250, 150).r, normal * style::kDisabledAlpha, 2.5f / 255);
}

// Larger interface text draws a text's letters and a button's label a quarter taller.
TEST_F(WidgetDrawingTest, LargerInterfaceTextDrawsTextsAndLabelsAQuarterTaller) {
    engine::GameObject& caption = Element("Caption", canvas, {40, 40}, {1000, 300});
    auto& text = caption.AddComponent<engine::Text>();
    text.text = "HH";
    text.fontSize = 88;
    engine::GameObject& button = Element("Button", canvas, {40, 600}, {1000, 300});
    button.AddComponent<engine::Button>();
    auto& look = button.AddComponent<engine::ButtonGraphic>();
    look.label = "HH";
    look.fontSize = 88;
    // The rows of the screen with light ink (the text) or dark ink (the label on white).
    auto inkRows = [&](int y0, int y1, bool dark) {
        const Pixels p = Frame();
        int first = -1, last = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 40; x < 500; ++x)
                if (dark ? p.At(x, y).r < 0.5f : p.At(x, y).r > 0.5f) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return static_cast<float>(last - first + 1);
    };
    const float textHeight = inkRows(20, 170, false), labelHeight = inkRows(300, 450, true);
    ASSERT_GT(textHeight, 20);
    ASSERT_GT(labelHeight, 20);
    renderer.text().interfaceScale = 1.25f;
    EXPECT_NEAR(inkRows(20, 170, false) / textHeight, 1.25f, 0.06f);
    EXPECT_NEAR(inkRows(300, 450, true) / labelHeight, 1.25f, 0.06f);
}

TEST_F(WidgetDrawingTest, CanvasGroupsMultiplyTheirAlphaIntoEverythingBelowThem) {
    engine::GameObject& page = Element("Page", canvas, {0, 0}, {1080, 1920});
    auto& outer = page.AddComponent<engine::CanvasGroup>();
    engine::GameObject& card = Element("Card", page, {100, 100}, {400, 400});
    auto& inner = card.AddComponent<engine::CanvasGroup>();
    auto& image = Element("Fill", card, {0, 0}, {400, 400}).AddComponent<engine::Image>();
    image.color = {1, 1, 1, 1};
    outer.alpha = 0.5f;
    inner.alpha = 0.5f;
    // 0.5 * 0.5 = 0.25. The card covers 50..250 on screen, so (150, 150) is its centre.
    EXPECT_NEAR(Frame().At(150, 150).r, 0.25f, 2.5f / 255);
    outer.alpha = 0;
    EXPECT_LT(Frame().At(150, 150).r, 0.01f);
}

TEST_F(WidgetDrawingTest, ChildrenDrawOverTheirParentsWhateverOrderTheyWereMadeIn) {
    // The badge is made first and moved under the panel later: the tree, not creation, decides.
    engine::GameObject& badge = Element("Badge", canvas, {100, 100}, {200, 200});
    badge.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    engine::GameObject& panel = Element("Panel", canvas, {0, 0}, {600, 600});
    panel.AddComponent<engine::Image>().color = {0, 0, 1, 1};
    // The panel starts at the canvas origin, so the badge's offset means the same place under
    // either parent.
    badge.SetParent(&panel);
    // The centre of the badge, also covered by the panel. Both colours are opaque, so pure red
    // means the badge was drawn last.
    const engine::Color c = Frame().At(100, 100);
    EXPECT_GT(c.r, 0.99f);
    EXPECT_LT(c.b, 0.01f);
}

} // namespace
} // namespace ui_test
