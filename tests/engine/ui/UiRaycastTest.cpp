/*
 * Checks which rectangle a pointer position hits and how groups further up the tree change that.
 * The rectangles are written directly into UiRect, without any layout or frame, so the numbers are
 * the final pointer coordinates. RaycastUI and IsPointerOverUI tell what lies under the point;
 * AcceptsPointer tells whether an object may react.
 */
#include "engine/ui/UiRaycast.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class UiRaycastTest : public ::testing::Test {
protected:
    Runtime rt;

    UiRect& MakeRect(const std::string& name, Vector2 min, Vector2 max, GameObject* parent = nullptr) {
        GameObject& o = rt.CreateObject(name);
        if (parent) o.SetParent(parent);
        UiRect& r = o.AddComponent<UiRect>();
        r.min = min;
        r.max = max;
        return r;
    }
};

TEST_F(UiRaycastTest, HitsTheTopmostLiveTargetEdgesIncluded) {
    UiRect& back = MakeRect("back", {0, 0}, {100, 100});
    UiRect& front = MakeRect("front", {50, 50}, {150, 150});
    // (100, 100) is the far corner of `back` and lies inside `front`, which was made later and
    // wins.
    EXPECT_EQ(RaycastUI({100, 100}), &front);
    EXPECT_EQ(RaycastUI({0, 0}), &back);
    EXPECT_FALSE(IsPointerOverUI({151, 100}));

    front.raycastTarget = false;
    // With `front` out of the way the same point hits `back` exactly on its corner, so the maximum
    // edge counts as inside.
    EXPECT_EQ(RaycastUI({100, 100}), &back);
    back.gameObject().SetActive(false);
    EXPECT_FALSE(IsPointerOverUI({100, 100}));
}

TEST_F(UiRaycastTest, AnAncestorGroupThatLetsRaysThroughHidesItsElements) {
    GameObject& panel = rt.CreateObject("panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    GameObject& row = rt.CreateObject("row");
    row.SetParent(&panel);
    // The group sits two levels up, with a plain row in between, so the search must go beyond the
    // direct parent.
    UiRect& button = MakeRect("button", {0, 0}, {10, 10}, &row);
    EXPECT_TRUE(IsPointerOverUI({5, 5}));
    EXPECT_TRUE(AcceptsPointer(button.gameObject()));

    group.interactable = false;
    EXPECT_TRUE(IsPointerOverUI({5, 5})) << "a locked panel still catches the pointer";
    EXPECT_FALSE(AcceptsPointer(button.gameObject()));

    // Restored so that letting rays through is the one remaining reason for AcceptsPointer to
    // refuse.
    group.interactable = true;
    group.blocksRaycasts = false;
    EXPECT_FALSE(IsPointerOverUI({5, 5}));
    EXPECT_FALSE(AcceptsPointer(button.gameObject()));
    // A disabled group has no say.
    group.SetEnabled(false);
    EXPECT_TRUE(IsPointerOverUI({5, 5}));
}

} // namespace
} // namespace engine
