/*
 * Plays mouse, wheel and finger input into a small interface and checks which control reacts. The
 * input helpers queue a change to the input state and then run one frame, so each call is a frame
 * of its own; a test that needs several changes in the same frame queues them itself. Controls are
 * laid out by pixel position under one canvas that also carries the event system. Results are read
 * from click counters, from the controls' own state and from the scroll offset.
 */
#include "engine/ui/EventSystem.h"
#include "tests/engine/input/QueuedInput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::Vector2;

using test_support::QueuedInput;

// A 1080 x 1920 window (scale 1), so reference and screen pixels agree. Positions given to the
// helpers are top-left based, as the layout is; the input state gets them bottom-left based.
class EventSystemTest : public ::testing::Test {
protected:
    // The order of these members matters: the canvas is created in the runtime, and the event
    // system is added to the canvas, so each needs the one before it.
    engine::Runtime rt;
    QueuedInput platform;
    engine::GameObject& canvas = rt.CreateObject("Canvas");
    engine::EventSystem& events = canvas.AddComponent<engine::EventSystem>();

    EventSystemTest() {
        rt.SetPlatform(&platform);
        rt.input.screenSize = {1080, 1920};
        canvas.AddComponent<engine::Canvas>();
    }

    // The position is counted from the parent's top left corner, so a row inside a list moves with
    // the list. The UiRect gives even a bare control an area that can stop the pointer.
    engine::GameObject& Control(const std::string& name, engine::GameObject& parent, Vector2 at,
                                Vector2 size) {
        engine::GameObject& o = rt.CreateObject(name);
        o.SetParent(&parent);
        o.AddComponent<engine::RectTransform>().Pin({0, 0}, size, at);
        o.AddComponent<engine::UiRect>();
        return o;
    }
    // The counter is held by reference and must outlive the clicks. Without a parent the button
    // goes straight on the canvas.
    engine::Button& CountedButton(const std::string& name, Vector2 at, Vector2 size, int& clicks,
                                  engine::GameObject* parent = nullptr) {
        auto& button = Control(name, parent ? *parent : canvas, at, size).AddComponent<engine::Button>();
        button.onClick.push_back([&clicks] { ++clicks; });
        return button;
    }

    // Flips y for the 1920 pixel high window: a draw point of (200, 150) becomes (200, 1770).
    Vector2 In(Vector2 drawPoint) const { return {drawPoint.x, 1920 - drawPoint.y}; }
    void Mouse(bool down, Vector2 at) {
        platform.next.push_back([=, this](engine::Input& in) { in.MouseButton(down, In(at)); });
        rt.Frame(1.0 / 60);
    }
    void MouseMove(Vector2 at) {
        platform.next.push_back([=, this](engine::Input& in) { in.MouseMove(In(at)); });
        rt.Frame(1.0 / 60);
    }
    void Finger(int id, const char* what, Vector2 at) {
        // The queued function takes its own copy of the word, so it does not depend on the
        // caller's pointer. Any word but "down" and "move" lifts the finger.
        const std::string kind = what;
        platform.next.push_back([=, this](engine::Input& in) {
            if (kind == "down")
                in.TouchDown(id, In(at));
            else if (kind == "move")
                in.TouchMove(id, In(at));
            else
                in.TouchUp(id, In(at));
        });
        rt.Frame(1.0 / 60);
    }
};

TEST_F(EventSystemTest, APressGoesDownOnPressAndClicksOnReleaseOverTheSameControl) {
    int clicks = 0;
    // Covers x 100 to 400 and y 100 to 250, so the first release, 10 pixels away from its press,
    // is still inside.
    engine::Button& button = CountedButton("Play", {100, 100}, {300, 150}, clicks);
    Mouse(true, {200, 150});
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(clicks, 0) << "a click waits for the release";
    Mouse(false, {210, 160});
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(clicks, 1);

    // Let go somewhere else: the press is dropped without a click.
    Mouse(true, {200, 150});
    MouseMove({800, 900});
    Mouse(false, {800, 900});
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheTopmostControlTakesThePress) {
    int back = 0, front = 0;
    CountedButton("Back", {100, 100}, {400, 400}, back);
    // The two overlap from 300 to 500 on both axes. The press at (350, 350) lies in both and goes
    // to this one, made later; (150, 150) lies in the back one alone.
    CountedButton("Front", {300, 300}, {400, 400}, front);
    Mouse(true, {350, 350});
    Mouse(false, {350, 350});
    Mouse(true, {150, 150});
    Mouse(false, {150, 150});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, FingersPressControlsAndATapWithinOneFrameClicks) {
    int clicks = 0;
    engine::Button& button = CountedButton("Go", {0, 0}, {200, 200}, clicks);
    Finger(3, "down", {50, 50});
    EXPECT_TRUE(button.pressed());
    Finger(3, "up", {60, 60});
    EXPECT_EQ(clicks, 1);

    // Both changes fall into one frame, at whose end the finger is already up. Looking only at the
    // final state would miss the tap.
    platform.next.push_back([this](engine::Input& in) {
        in.TouchDown(4, In({50, 50}));
        in.TouchUp(4, In({50, 50}));
    });
    rt.Frame(1.0 / 60);
    EXPECT_EQ(clicks, 2);

    // A swipe that starts on the wall belongs to the game, even if it ends on a control.
    Finger(5, "down", {900, 900});
    Finger(5, "move", {100, 100});
    Finger(5, "up", {100, 100});
    EXPECT_EQ(clicks, 2);
    // A lifted finger must not stay tracked, whether or not it pressed a control.
    EXPECT_EQ(events.activePointers(), 0u);
}

TEST_F(EventSystemTest, ALockedOrHiddenPanelTakesNoPresses) {
    engine::GameObject& panel = Control("Panel", canvas, {0, 0}, {1080, 1920});
    // The panel itself cannot catch the pointer, so what happens to the button depends on the
    // group alone.
    panel.GetComponent<engine::UiRect>()->raycastTarget = false;
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    int clicks = 0;
    engine::Button& button = CountedButton("Inside", {100, 100}, {200, 200}, clicks, &panel);
    group.interactable = false;
    Mouse(true, {150, 150});
    EXPECT_FALSE(button.pressed());
    Mouse(false, {150, 150});
    // The two switches are tried one at a time: first locked but still blocking, now unlocked but
    // letting the pointer through. Either one is enough to stop the click.
    group.interactable = true;
    group.blocksRaycasts = false;
    Mouse(true, {150, 150});
    Mouse(false, {150, 150});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, DraggingInAScrollViewScrollsInsteadOfClickingTheRowUnderThePointer) {
    engine::GameObject& view = Control("View", canvas, {0, 0}, {600, 600});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    // Without inertia the list stays where the drag left it, so the offset can be compared with
    // the pointer's path.
    scroll.inertia = false;
    engine::GameObject& content = rt.CreateObject("Content");
    content.SetParent(&view);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored along the top edge of the view and as wide as it, since the width added is 0. At
    // 2000 high in a view of 600 it has room to scroll by 1400.
    contentRect.anchorMin = {0, 0};
    contentRect.anchorMax = {1, 0};
    contentRect.pivot = {0.5f, 0};
    contentRect.sizeDelta = {0, 2000};
    scroll.content = &content;
    int clicks = 0;
    CountedButton("Row", {0, 100}, {600, 200}, clicks, &content);

    // A short wobble is still a click.
    Mouse(true, {300, 200});
    MouseMove({305, 190});
    Mouse(false, {305, 190});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 0);

    // The pointer goes up by 250 - 100 = 150, and the list follows the whole way, including the
    // first stretch before the drag is recognised. The row then spans y -50 to 150, so the release
    // at 100 is still over it: the click is dropped because of the drag, not because the pointer
    // left the row.
    Mouse(true, {300, 250});
    MouseMove({300, 200});
    MouseMove({300, 100});
    Mouse(false, {300, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll.scrollOffset().y, 150, 1e-3f);
}

TEST_F(EventSystemTest, TheWheelScrollsTheViewUnderThePointerAndNoOtherAndItsSignShowsWhatIsLeft) {
    engine::GameObject& view = Control("View", canvas, {0, 0}, {600, 600});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    engine::GameObject& content = rt.CreateObject("Content");
    content.SetParent(&view);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.anchorMin = {0, 0};
    contentRect.anchorMax = {1, 0};
    contentRect.pivot = {0.5f, 0};
    // With 800 of content in a view of 600, the offset can reach 200 at most.
    contentRect.sizeDelta = {0, 800};
    scroll.content = &content;
    Control("Row", content, {0, 100}, {600, 200});
    Control("Beside", canvas, {700, 0}, {300, 600});
    // A child of the view and not of the content, so it keeps its place at the bottom edge while
    // the list moves.
    engine::GameObject& more = Control("MoreBelow", view, {200, 540}, {200, 60});
    scroll.moreSign = &more;
    auto wheel = [this](float notches, Vector2 at) {
        platform.next.push_back([=, this](engine::Input& in) {
            // The move comes first, so the wheel turns with the pointer already in its new place.
            in.MouseMove(In(at));
            in.MouseWheel(notches);
        });
        rt.Frame(1.0 / 60);
    };

    wheel(-1, {300, 200}); // towards the player, over a row of the list
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, engine::ScrollView::kWheelStep);
    EXPECT_TRUE(more.activeSelf()) << "the list goes on below";
    wheel(-3, {300, 500});
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 200) << "no further than the list's end";
    // One more frame lets the sign follow the offset reached in the frame before.
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(more.activeSelf()) << "its end is in view";
    wheel(1, {800, 300});
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 200) << "the pointer is beside the list";
    // Made last and as large as the view, so it lies on top. It has no scrolling of its own, yet
    // the wheel must not pass through to the list.
    Control("Dialog", canvas, {0, 0}, {600, 600});
    wheel(1, {300, 300});
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 200) << "a dialog over the list takes the wheel";
}

TEST_F(EventSystemTest, SlidersFollowThePointerAndSwitchesFlipOnAClick) {
    auto& slider = Control("Quality", canvas, {100, 100}, {660, 80}).AddComponent<engine::Slider>();
    slider.maxValue = 2;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.onValueChanged.push_back([&heard](float v) { heard.push_back(v); });
    // The knob travels from 130 to 730: its radius in from each end.
    Mouse(true, {700, 140});
    EXPECT_FLOAT_EQ(slider.value, 2);
    MouseMove({420, 140});
    EXPECT_FLOAT_EQ(slider.value, 1);
    // Far left of the slider and even outside the window: the held press keeps its slider, and the
    // value stops at the lowest.
    MouseMove({-50, 140});
    Mouse(false, {-50, 140});
    EXPECT_FLOAT_EQ(slider.value, 0);
    // The release at an unchanged position adds no fourth entry.
    EXPECT_EQ(heard, (std::vector<float>{2, 1, 0}));

    engine::GameObject& switchObject = Control("Music", canvas, {100, 400}, {160, 80});
    switchObject.AddComponent<engine::Button>();
    auto& toggle = switchObject.AddComponent<engine::Toggle>();
    Mouse(true, {150, 440});
    Mouse(false, {150, 440});
    EXPECT_TRUE(toggle.isOn);
    // A locked switch ignores the click and keeps its state, here on.
    toggle.interactable = false;
    Mouse(true, {150, 440});
    Mouse(false, {150, 440});
    EXPECT_TRUE(toggle.isOn);
}

} // namespace
} // namespace ui_test
