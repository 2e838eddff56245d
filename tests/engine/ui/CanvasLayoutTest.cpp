/*
 * Checks where elements designed for a 1080 x 1920 reference screen land in real windows, and
 * whether the pointer then finds them there. The tests build a small object tree, pin or stretch
 * its elements, and compare the resulting boxes with numbers worked out by hand. Layout boxes
 * count y downwards from the top, while UiRect and RaycastUI count it upwards from the bottom.
 * RaycastUI works from the rectangles UpdateUiRects last stored, so a layout change needs another
 * UpdateUiRects before the next raycast.
 */
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateList.h"
#include "engine/ui/UiRaycast.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CanvasLayoutTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the runtime has to stay above the references
    // made from it.
    Runtime rt;
    GameObject& canvasObject = rt.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

    RectTransform& Element(const std::string& name, GameObject& parent) {
        GameObject& o = rt.CreateObject(name);
        o.SetParent(&parent);
        return o.AddComponent<RectTransform>();
    }
};

// `min` is the top-left corner. EXPECT rather than ASSERT lets all four numbers be compared even
// when the first one differs.
void ExpectBox(const UiBox& box, Vector2 min, Vector2 size) {
    EXPECT_NEAR(box.min.x, min.x, 1e-3f);
    EXPECT_NEAR(box.min.y, min.y, 1e-3f);
    EXPECT_NEAR(box.size.x, size.x, 1e-3f);
    EXPECT_NEAR(box.size.y, size.y, 1e-3f);
}

TEST_F(CanvasLayoutTest, TheReferenceScreenFitsInsideAnyWindow) {
    struct Case {
        Vector2 screen;
        float scale;
    };
    // The factor is the smaller of width / 1080 and height / 1920. For 1920 x 1080 that is
    // min(1.78, 0.5625) = 0.5625, for 1080 x 2400 it is min(1, 1.25) = 1.
    for (const Case& c : {Case{{540, 960}, 0.5f}, Case{{1080, 1080}, 0.5625f}, Case{{1920, 1080}, 0.5625f},
                          Case{{1080, 2400}, 1.0f}}) {
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(c.screen), c.scale) << c.screen.x << "x" << c.screen.y;
        // The longer side gets the extra room, in reference pixels.
        const Vector2 size = canvas.Size(c.screen);
        // A 1080 x 1080 window at 0.5625 is 1920 x 1920 reference pixels: the height fits exactly
        // and the width gains 840. The slack absorbs float rounding.
        EXPECT_TRUE(size.x >= 1080 - 1e-2f && size.y >= 1920 - 1e-2f);
    }
}

TEST_F(CanvasLayoutTest, AControlPinnedToTheBottomRightStaysInThatCorner) {
    RectTransform& corner = Element("Corner", canvasObject);
    corner.Pin({1, 1}, {200, 120}, {-40, -40});
    corner.gameObject().AddComponent<UiRect>();
    for (Vector2 screen : {Vector2{540, 960}, Vector2{1080, 1080}}) {
        const float s = canvas.ScaleFactor(screen);
        // Margin and size add up from the corner: 40 + 200 = 240 across and 40 + 120 = 160 up. In
        // the 540 x 960 window the box is at (420, 880) and measures 100 x 60.
        ExpectBox(corner.ScreenRect(screen), {screen.x - 240 * s, screen.y - 160 * s}, {200 * s, 120 * s});

        // The pointer's rectangle has its origin at the bottom-left, like input positions.
        rt.input.screenSize = screen;
        UpdateUiRects(screen);
        const auto& hit = *corner.gameObject().GetComponent<UiRect>();
        EXPECT_NEAR(hit.min.x, screen.x - 240 * s, 1e-3f);
        EXPECT_NEAR(hit.min.y, 40 * s, 1e-3f);
        EXPECT_NEAR(hit.max.y, 160 * s, 1e-3f);
        // One reference pixel to either side of the control's right edge: 41 from the window's
        // side is inside, 39 is in the margin.
        EXPECT_EQ(RaycastUI({screen.x - 41 * s, 41 * s}), &hit);
        EXPECT_EQ(RaycastUI({screen.x - 39 * s, 41 * s}), nullptr);
    }
}

TEST_F(CanvasLayoutTest, StretchedElementsFollowTheirParentAndKeepTheirMargins) {
    RectTransform& panel = Element("Panel", canvasObject);
    panel.Pin({0.5f, 0.5f}, {600, 400});
    RectTransform& inner = Element("Inner", panel.gameObject());
    // The margins are left, top, right, bottom. In the 600 x 400 panel at (240, 760) the width is
    // 600 - 10 - 30 = 560 and the height 400 - 20 - 40 = 340.
    inner.Stretch(10, 20, 30, 40);
    ExpectBox(panel.CanvasRect({1080, 1920}), {240, 760}, {600, 400});
    ExpectBox(inner.CanvasRect({1080, 1920}), {250, 780}, {560, 340});
    // An object without a layout of its own passes its parent's rectangle through.
    GameObject& group = rt.CreateObject("Group");
    group.SetParent(&panel.gameObject());
    RectTransform& deep = Element("Deep", group);
    deep.Stretch();
    ExpectBox(deep.CanvasRect({1080, 1920}), {240, 760}, {600, 400});
}

TEST_F(CanvasLayoutTest, ElementsOutsideAnyCanvasUseTheReferenceScreen) {
    GameObject& loose = rt.CreateObject("Loose");
    auto& rect = loose.AddComponent<RectTransform>();
    rect.Pin({0, 0}, {100, 100}, {20, 20});
    // The scale of 0.5 applies without a canvas too: the offset 20 becomes 10 and the size 100
    // becomes 50.
    ExpectBox(rect.ScreenRect({540, 960}), {10, 10}, {50, 50});
}

TEST_F(CanvasLayoutTest, AnElementScrolledOutOfItsViewTakesNoPointer) {
    const Vector2 screen{1080, 1920};
    rt.input.screenSize = screen;
    RectTransform& view = Element("View", canvasObject);
    view.Pin({0, 0}, {400, 300});
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    RectTransform& content = Element("Content", view.gameObject());
    // Anchored across the full width and to the top edge, the content is as wide as the view, and
    // sizeDelta.y alone sets its height.
    content.anchorMin = {0, 0};
    content.anchorMax = {1, 0};
    content.pivot = {0.5f, 0};
    content.sizeDelta = {0, 900};
    scroll.content = &content.gameObject();
    RectTransform& row = Element("Row", content.gameObject());
    row.Pin({0, 0}, {400, 100}, {0, 500});
    auto& hit = row.gameObject().AddComponent<UiRect>();

    UpdateUiRects(screen);
    // The row lies 500 to 600 down the content but the view ends at 300, so this point would hit
    // the row if the mask did not cut it off.
    EXPECT_EQ(RaycastUI({200, screen.y - 550}), nullptr) << "below the view";
    // The row moves to -50..50 within the view, which makes 25 below the top the middle of its
    // visible half.
    scroll.ScrollTo({0, 550});
    UpdateUiRects(screen);
    EXPECT_EQ(RaycastUI({200, screen.y - 25}), &hit);
    // The view cuts away the half of the row scrolled past its top edge.
    EXPECT_NEAR(hit.max.y, screen.y, 1e-3f);
    EXPECT_NEAR(hit.min.y, screen.y - 50, 1e-3f);
    // Never past the end of the content.
    scroll.ScrollTo({0, 5000});
    // Content of 900 in a view of 300 leaves 600 to scroll.
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 600);
}

TEST_F(CanvasLayoutTest, AListMakesOneItemPerEntryFromItsTemplateAndThrowsOldItemsAway) {
    RectTransform& column = Element("Routes", canvasObject);
    column.anchorMin = {0, 0};
    column.anchorMax = {1, 0};
    column.pivot = {0.5f, 0};
    column.sizeDelta = {0, 0};
    auto& list = column.gameObject().AddComponent<TemplateList>();
    list.itemExtent = 100;
    list.spacing = 20;
    list.itemName = "Route";
    std::vector<int> made;
    // `made` is captured by reference, so it has to outlive every Build that calls the factory.
    list.factory = [&made](GameObject& item, int index) {
        made.push_back(index);
        item.AddComponent<UiRect>();
    };
    list.Build(3);
    EXPECT_EQ(made, (std::vector<int>{0, 1, 2}));
    const auto items = list.items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->name, "Route2");
    // Items start 100 + 20 apart, so the third is at 2 * 120 = 240. The column is 3 * 100 + 2 * 20
    // = 340 high, with no spacing after the last item.
    ExpectBox(items[2]->GetComponent<RectTransform>()->CanvasRect({1080, 1920}), {0, 240}, {1080, 100});
    EXPECT_FLOAT_EQ(column.CanvasRect({1080, 1920}).size.y, 340) << "the list holds its items";

    list.Build(1);
    // The frame gives the old items time to go: the test does not demand that they vanish inside
    // Build itself.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(list.items().size(), 1u);
    EXPECT_EQ(rt.Find("Route2"), nullptr);
    EXPECT_FLOAT_EQ(column.CanvasRect({1080, 1920}).size.y, 100);
}

} // namespace
} // namespace engine
