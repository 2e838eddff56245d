#include "engine/ui/focus/FocusNavigator.h"
#include "engine/ui/focus/UiPage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiStyle.h"
#include "tests/engine/input/QueuedInput.h"
#include "tests/engine/ui/UiRasterKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::Key;
using engine::Vector2;

// The three interface roots of the game in a 1080 x 1920 window (scale 1): "OVERLAY" over "UI"
// over the in-climb root "GAME", and the navigator that reads the keys for them. Every button
// counts its clicks by name.
class FocusNavigatorTest : public ::testing::Test {
protected:
    // Must stay above the three roots: their initialisers call Root, which creates objects in rt,
    // and members are built in the order they are declared.
    engine::Runtime rt;
    test_support::QueuedInput platform;
    engine::GameObject& overlay = Root("OVERLAY");
    engine::GameObject& menus = Root("UI");
    engine::GameObject& game = Root("GAME");
    engine::FocusNavigator* keys = nullptr;
    // A name enters the map with its first click, so comparing the whole map also proves that no
    // other button was pressed. Reading a missing name with [] adds it with 0.
    std::map<std::string, int> clicks;

    FocusNavigatorTest() {
        rt.SetPlatform(&platform);
        rt.input.screenSize = {1080, 1920};
        engine::GameObject& manager = rt.CreateObject("UIManager");
        manager.AddComponent<engine::EventSystem>();
        keys = &manager.AddComponent<engine::FocusNavigator>();
        // Listed from the topmost root down; a page in an earlier layer takes the keys from the
        // later ones, as the test with a settings page over the title relies on.
        keys->layers = {overlay.ref(), menus.ref(), game.ref()};
        keys->climbLayer = game.ref();
    }

    engine::GameObject& Root(const std::string& name) {
        engine::GameObject& root = rt.CreateObject(name);
        root.AddComponent<engine::RectTransform>().Stretch();
        root.AddComponent<engine::Canvas>();
        return root;
    }
    engine::GameObject& Page(engine::GameObject& root, const std::string& name) {
        engine::GameObject& page = rt.CreateObject(name);
        page.SetParent(&root);
        page.AddComponent<engine::RectTransform>().Stretch();
        page.AddComponent<engine::CanvasGroup>();
        return page;
    }
    // `at` is the top-left corner, with y growing downwards: at {100, 300} the default size covers
    // x 100 to 300 and y 300 to 420. The returned reference lets a test set defaultAction or
    // cancelAction in the same statement.
    engine::Button& Control(engine::GameObject& page, const std::string& name, Vector2 at = {},
                            Vector2 size = {200, 120}) {
        engine::GameObject& object = rt.CreateObject(name);
        object.SetParent(&page);
        object.AddComponent<engine::RectTransform>().Pin({0, 0}, size, at);
        object.AddComponent<engine::UiRect>();
        auto& button = object.AddComponent<engine::Button>();
        // The name is captured by value because the parameter is gone by the time a click comes.
        button.onClick.push_back([this, name] { ++clicks[name]; });
        return button;
    }
    // Press and release go in separate frames, so a second Tap of the same key counts as a new
    // press and the key is not left held for the next step.
    void Tap(Key key) {
        platform.next.push_back([key](engine::Input& in) { in.SetKey(key, true); });
        rt.Frame(1.0 / 60);
        platform.next.push_back([key](engine::Input& in) { in.SetKey(key, false); });
        rt.Frame(1.0 / 60);
    }
    void Pad(engine::PadButton button) {
        platform.next.push_back([button](engine::Input& in) { in.SetPadButton(button, true); });
        rt.Frame(1.0 / 60);
        platform.next.push_back([button](engine::Input& in) { in.SetPadButton(button, false); });
        rt.Frame(1.0 / 60);
    }
    // There is no release here: a test has to send a value near 0 itself to let the stick go.
    void Stick(engine::PadAxis axis, float value) {
        platform.next.push_back([axis, value](engine::Input& in) { in.SetPadAxis(axis, value); });
        rt.Frame(1.0 / 60);
    }
    // Takes a point in layout coordinates, y down, and flips it for the input, whose y runs up:
    // {150, 550} is sent as {150, 1370}. No button is pressed, so this is hovering alone.
    void MouseTo(Vector2 drawPoint) {
        platform.next.push_back([drawPoint](engine::Input& in) {
            in.MouseMove({drawPoint.x, 1920 - drawPoint.y});
        });
        rt.Frame(1.0 / 60);
    }
    std::string Focused() const { return keys->focused() ? keys->focused()->gameObject().name : "none"; }
};

TEST_F(FocusNavigatorTest, ReturnPressesTheDefaultControlAndEscapeTheCancellingOne) {
    engine::GameObject& title = Page(menus, "TITLE_MENU");
    Control(title, "settingsBtn", {100, 100});
    Control(title, "playButton", {100, 300}).defaultAction = true;
    Control(title, "backBtn", {100, 500}).cancelAction = true;
    Tap(Key::Return);
    Tap(Key::Escape);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"playButton", 1}, {"backBtn", 1}}));

    // A page over it takes the keys: its close button answers Escape, and with no default of
    // its own Return presses nothing underneath.
    engine::GameObject& settings = Page(overlay, "SettingsMenu");
    Control(settings, "settingsCloseBtn", {400, 100}).cancelAction = true;
    Tap(Key::Escape);
    Tap(Key::Return);
    EXPECT_EQ(clicks,
              (std::map<std::string, int>{{"playButton", 1}, {"backBtn", 1}, {"settingsCloseBtn", 1}}));

    // Once it fades out and locks, the keys are the title's again.
    auto* group = settings.GetComponent<engine::CanvasGroup>();
    // The page stays active and its close button keeps cancelAction; clearing the two flags of the
    // group is enough to hand Escape back to backBtn.
    group->interactable = group->blocksRaycasts = false;
    Tap(Key::Escape);
    EXPECT_EQ(clicks["backBtn"], 2);
}

TEST_F(FocusNavigatorTest, ArrowsWalkAGridOfButtonsToTheNearestOneInTheirDirection) {
    // Three columns, two rows; the top-left one is the default.
    engine::GameObject& routes = Page(menus, "ROUTE_MENU");
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            // The column comes first in the name: Route_21 is column 2, row 1, and sits at {700,
            // 600}.
            const std::string name = "Route_" + std::to_string(column) + std::to_string(row);
            Control(routes, name, {100.0f + 300 * column, 400.0f + 200 * row}).defaultAction =
                row == 0 && column == 0;
        }
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Focused(), "none");

    struct Step {
        Key key;
        const char* focus;
    };
    const Step steps[] =
        {
            {Key::Right, "Route_00"}, // the first arrow only shows where the focus is
            {Key::Right, "Route_10"}, {Key::Right, "Route_20"},
            {Key::Right, "Route_20"}, // nothing further right: it stays
            {Key::Down, "Route_21"},  {Key::Left, "Route_11"},
            {Key::Up, "Route_10"},    {Key::Up, "Route_10"},
        };
    // The steps form one walk: a row starts from the focus the row before it left, so none can be
    // moved or dropped alone.
    for (const Step& step : steps) {
        Tap(step.key);
        EXPECT_EQ(Focused(), step.focus) << engine::KeyName(step.key);
    }
    Tap(Key::Return);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Route_10", 1}}));

    // A locked control is passed over, and one that locks under the focus lets it go.
    rt.Find("Route_11")->GetComponent<engine::Button>()->interactable = false;
    // From Route_10 the walk goes to Route_20, then Route_21, and the last step left jumps the
    // locked Route_11 to land on Route_01.
    Tap(Key::Right);
    Tap(Key::Down);
    Tap(Key::Left);
    EXPECT_EQ(Focused(), "Route_01");
    rt.Find("Route_01")->GetComponent<engine::Button>()->interactable = false;
    // The focus is let go when the navigator next runs, so a frame is needed between locking the
    // button and looking.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Focused(), "none");
}

TEST_F(FocusNavigatorTest, ASwitchAtTheEndOfTheRowBelowIsStraightBelow) {
    // A settings column: a wide button, a small switch at the right end of the next row, and a
    // wide button nearer to straight below the first but further down.
    engine::GameObject& settings = Page(menus, "SettingsMenu");
    Control(settings, "resetProgressBtn", {100, 300}, {600, 120}).defaultAction = true;
    // The switch spans x 540 to 700, inside the 100 to 700 of the wide buttons, but its centre is
    // at 620 against their 400. Comparing centres sideways would favour settingsCloseBtn, whose
    // top edge is 200 further down.
    Control(settings, "soundToggle", {540, 500}, {160, 88});
    Control(settings, "settingsCloseBtn", {100, 700}, {600, 120});
    Tap(Key::Down);
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "soundToggle");
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "settingsCloseBtn");
}

TEST_F(FocusNavigatorTest, LeftAndRightStepAFocusedSliderAndUpAndDownLeaveIt) {
    engine::GameObject& settings = Page(overlay, "SettingsMenu");
    Control(settings, "soundToggle", {100, 300}).defaultAction = true;
    engine::GameObject& row = rt.CreateObject("graphicsSlider");
    row.SetParent(&settings);
    row.AddComponent<engine::RectTransform>().Pin({0, 0}, {600, 100}, {100, 500});
    row.AddComponent<engine::UiRect>();
    auto& slider = row.AddComponent<engine::Slider>();
    slider.maxValue = 2;
    slider.wholeNumbers = true;
    // Starts in the middle, so there is room for one step each way, and is set before the listener
    // is added, so heard holds key steps alone.
    slider.SetValue(1, false);
    std::vector<float> heard;
    slider.onValueChanged.push_back([&heard](float v) { heard.push_back(v); });
    Control(settings, "settingsCloseBtn", {100, 700}).cancelAction = true;

    Tap(Key::Down);
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "graphicsSlider");
    // From 1 the keys give 2, then stay at 2, then 1, 0 and stay at 0. The two presses against an
    // end change nothing and are not reported, which leaves three values for five keys.
    for (Key key : {Key::Right, Key::Right, Key::Left, Key::Left, Key::Left})
        Tap(key);
    EXPECT_EQ(heard, (std::vector<float>{2, 1, 0}));
    Tap(Key::Return);
    EXPECT_TRUE(clicks.empty()) << "Return on a slider presses nothing";
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "settingsCloseBtn");
}

TEST_F(FocusNavigatorTest, ARowFocusedOutOfSightIsScrolledIntoTheList) {
    // Eight rows of 200 in a list that shows three.
    engine::GameObject& page = Page(menus, "ROUTE_MENU");
    engine::GameObject& view = rt.CreateObject("routeList");
    view.SetParent(&page);
    view.AddComponent<engine::RectTransform>().Pin({0, 0}, {600, 600}, {100, 200});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    engine::GameObject& content = rt.CreateObject("content");
    content.SetParent(&view);
    auto& rows = content.AddComponent<engine::RectTransform>();
    rows.anchorMin = {0, 0};
    rows.anchorMax = {1, 0};
    rows.pivot = {0.5f, 0};
    rows.sizeDelta = {0, 1600};
    scroll.content = &content;
    for (int i = 0; i < 8; ++i)
        Control(content, "Route_" + std::to_string(i), {0, 200.0f * i}, {600, 200});

    auto inSight = [&](const std::string& name) {
        const engine::UiBox port =
            view.GetComponent<engine::RectTransform>()->ScreenRect(rt.input.screenSize);
        const engine::UiBox box =
            rt.Find(name)->GetComponent<engine::RectTransform>()->ScreenRect(rt.input.screenSize);
        return box.min.y >= port.min.y - 0.5f && box.max().y <= port.max().y + 0.5f;
    };
    // There is no default control, so the first Down shows Route_0 and the other five walk to
    // Route_5.
    for (int i = 0; i < 6; ++i)
        Tap(Key::Down);
    EXPECT_EQ(Focused(), "Route_5");
    EXPECT_TRUE(inSight("Route_5"));
    // Route_5 covers 1000 to 1200 in the content, and an offset of 600 puts its lower edge exactly
    // at the bottom of the view: the list scrolls no further than it has to.
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 600);
    for (int i = 0; i < 5; ++i)
        Tap(Key::Up);
    EXPECT_EQ(Focused(), "Route_0");
    EXPECT_TRUE(inSight("Route_0"));
    EXPECT_FLOAT_EQ(scroll.scrollOffset().y, 0);
}

TEST_F(FocusNavigatorTest, OnTheInClimbRootOnlyReturnAndEscapeAct) {
    Control(game, "pauseBtn", {900, 100}).cancelAction = true;
    Control(game, "vistaToggle", {900, 300});
    for (Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down})
        Tap(arrow);
    MouseTo({1000, 350});
    EXPECT_EQ(Focused(), "none");
    Tap(Key::Return);
    EXPECT_TRUE(clicks.empty()) << "no default control on the in-climb page";
    Tap(Key::Escape);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"pauseBtn", 1}}));

    // The success page over the climb is a menu page again.
    engine::GameObject& success = Page(menus, "SUCCESS_MENU");
    Control(success, "menuBtn", {100, 1500});
    Control(success, "nextBtn", {700, 1500}).defaultAction = true;
    Tap(Key::Left);
    Tap(Key::Left);
    EXPECT_EQ(Focused(), "menuBtn");
}

TEST_F(FocusNavigatorTest, AGamepadStepsWithItsPadOrStickConfirmsWithAAndGoesBackWithB) {
    using engine::PadAxis;
    using engine::PadButton;
    engine::GameObject& title = Page(menus, "TITLE_MENU");
    Control(title, "playButton", {100, 300}).defaultAction = true;
    Control(title, "settingsBtn", {100, 600});
    Control(title, "backBtn", {100, 900}).cancelAction = true;
    Pad(PadButton::DpDown); // the first step rings the default control
    Pad(PadButton::DpDown);
    EXPECT_EQ(Focused(), "settingsBtn");
    // A stick held down steps once; only back near the centre does it step again.
    Stick(PadAxis::LeftY, 0.9f);
    // At 0.9 the focus moved to backBtn. Falling back to 0.4 does not count as a release, so 0.8
    // is still the same push; 0.1 does, and -0.7 then steps up.
    Stick(PadAxis::LeftY, 1.0f);
    Stick(PadAxis::LeftY, 0.4f);
    Stick(PadAxis::LeftY, 0.8f);
    EXPECT_EQ(Focused(), "backBtn");
    Stick(PadAxis::LeftY, 0.1f);
    Stick(PadAxis::LeftY, -0.7f);
    EXPECT_EQ(Focused(), "settingsBtn");
    // A clicks the focused settingsBtn rather than the default playButton, and B clicks backBtn
    // without needing the focus on it.
    Pad(PadButton::A);
    Pad(PadButton::B);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"settingsBtn", 1}, {"backBtn", 1}}));

    // During a climb A and B are the feet's; Start pauses.
    title.SetActive(false);
    Control(game, "pauseBtn", {900, 100}).cancelAction = true;
    Pad(PadButton::A);
    Pad(PadButton::B);
    Pad(PadButton::DpLeft);
    EXPECT_EQ(clicks["pauseBtn"], 0);
    Pad(PadButton::Start);
    EXPECT_EQ(clicks["pauseBtn"], 1);
}

// The in-climb page leaves the arrows to the climber, but a page opened inside it (the pause
// page) is a page like any other: arrows and the D-pad ring, Return and A press, Escape, B and
// Start cancel it.
TEST_F(FocusNavigatorTest, APageOpenedOverTheClimbTakesTheArrowsReturnEscapeAndThePad) {
    using engine::PadButton;
    engine::GameObject& climb = Page(game, "GAME");
    climb.AddComponent<engine::UiPage>().arrowsToClimber = true;
    engine::GameObject& bar = Page(climb, "ClimbBar");
    Control(bar, "pauseBtn", {900, 100}).cancelAction = true;
    engine::GameObject& pause = Page(climb, "PauseMenu");
    pause.AddComponent<engine::UiPage>();
    auto* pauseGroup = pause.GetComponent<engine::CanvasGroup>();
    pauseGroup->interactable = pauseGroup->blocksRaycasts = false;
    Control(pause, "unpauseBtn", {300, 900}, {480, 120}).cancelAction = true;
    Control(pause, "restartBtn", {300, 1100});
    Control(pause, "backBtn", {300, 1300});

    Tap(Key::Down);
    EXPECT_EQ(Focused(), "none") << "the climb keeps the arrows";
    EXPECT_FALSE(engine::FocusNavigator::KeysOnInterface());
    Tap(Key::Escape);
    EXPECT_EQ(clicks["pauseBtn"], 1);

    // Open: the bar locks, the pause page has the keys.
    auto* barGroup = bar.GetComponent<engine::CanvasGroup>();
    barGroup->interactable = barGroup->blocksRaycasts = false;
    pauseGroup->interactable = pauseGroup->blocksRaycasts = true;
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(engine::FocusNavigator::KeysOnInterface());
    Tap(Key::Down);
    Tap(Key::Down);
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "backBtn");
    Tap(Key::Return);
    Pad(PadButton::DpUp);
    Pad(PadButton::A);
    Tap(Key::Escape);
    Pad(PadButton::B);
    Pad(PadButton::Start);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"pauseBtn", 1}, {"backBtn", 1}, {"restartBtn", 1},
                                                  {"unpauseBtn", 3}}));
}

// The arrows ring only what lies their way: nothing in the page's corner from the end of a row,
// and no row hidden under the bottom of a list from the button below it.
TEST_F(FocusNavigatorTest, AnArrowWithNothingItsWayKeepsTheFocus) {
    engine::GameObject& locations = Page(menus, "LOCATION_MENU");
    Control(locations, "backBtn", {40, 40}).cancelAction = true;
    Control(locations, "Area_Alpine", {240, 800}, {600, 400}).defaultAction = true;
    Control(locations, "Area_IslandSpikes", {940, 800}, {600, 400});
    Tap(Key::Left); // rings the default card
    Tap(Key::Left);
    EXPECT_EQ(Focused(), "Area_Alpine");
    locations.SetActive(false);

    engine::GameObject& routes = Page(menus, "ROUTE_MENU");
    engine::GameObject& view = rt.CreateObject("RouteList");
    view.SetParent(&routes);
    view.AddComponent<engine::RectTransform>().Pin({0, 0}, {600, 600}, {100, 200});
    view.AddComponent<engine::RectMask>();
    view.AddComponent<engine::ScrollView>().content = nullptr;
    engine::GameObject& content = rt.CreateObject("Content");
    content.SetParent(&view);
    content.AddComponent<engine::RectTransform>().Pin({0, 0}, {600, 1600});
    view.GetComponent<engine::ScrollView>()->content = &content;
    for (int i = 0; i < 8; ++i)
        Control(content, "Route_" + std::to_string(i), {0, 200.0f * i}, {600, 200});
    // Under the list, where the fourth row would be were it not hidden.
    Control(routes, "nextBtn", {200, 820}, {400, 120}).defaultAction = true;
    Tap(Key::Down); // rings the default button
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "nextBtn");
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "Route_2") << "the lowest row in sight";
}

// A card a scene puts over everything (the first-play choice) has the keys while it shows: the
// climber's keys stand down, and the arrows walk the card.
TEST_F(FocusNavigatorTest, ACardOnTopTakesTheKeysFromTheClimbWhileItShows) {
    Control(game, "pauseBtn", {900, 100});
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(engine::FocusNavigator::KeysOnInterface()) << "the climb keeps the keys";

    engine::GameObject& card = Root("HowToCanvas");
    engine::FocusNavigator::AddTopLayer(card.ref());
    engine::GameObject& choice = Page(card, "controlChoice");
    Control(choice, "touchChoiceBtn", {400, 700});
    Control(choice, "buttonsChoiceBtn", {400, 900});
    // No frame runs between building the card and this question, so the answer has to follow the
    // scene at once; the same holds after SetActive(false) below.
    EXPECT_TRUE(engine::FocusNavigator::KeysOnInterface());
    Tap(Key::Down);
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "buttonsChoiceBtn");

    card.SetActive(false);
    EXPECT_FALSE(engine::FocusNavigator::KeysOnInterface()) << "gone, the keys are the climber's again";
}

TEST_F(FocusNavigatorTest, TheMouseOverAControlGivesItTheFocus) {
    engine::GameObject& title = Page(menus, "TITLE_MENU");
    Control(title, "playButton", {100, 300}).defaultAction = true;
    Control(title, "playerSelectBtn", {100, 500});
    MouseTo({150, 550});
    EXPECT_EQ(Focused(), "playerSelectBtn");
    Tap(Key::Return);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"playerSelectBtn", 1}}));
    // The arrows move on from there; the resting mouse does not pull the focus back.
    Tap(Key::Up);
    // The pointer still lies over playerSelectBtn in this frame but sends no movement, and it
    // takes a movement to claim the focus.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Focused(), "playButton");
}

TEST(FocusRingTest, EveryKindOfControlIsRingedInTheAccentColourWhenFocused) {
    enum class Look { Button, Switch, Slider, Picture };
    for (const Look look : {Look::Button, Look::Switch, Look::Slider, Look::Picture}) {
        SCOPED_TRACE(static_cast<int>(look));
        engine::Runtime rt;
        engine::Renderer& renderer = rt.EnableDrawing();
        renderer.backdropTop = renderer.backdropBottom = {0, 0, 0, 1};
        test_support::QueuedInput platform;
        rt.SetPlatform(&platform);
        rt.input.screenSize = {1080, 1920};
        engine::GameObject& root = rt.CreateObject("UI");
        root.AddComponent<engine::RectTransform>().Stretch();
        root.AddComponent<engine::Canvas>();
        engine::GameObject& object = rt.CreateObject("control");
        object.SetParent(&root);
        object.AddComponent<engine::RectTransform>().Pin({0, 0}, {400, 160}, {100, 100});
        // A switch is a Button with a Toggle and a picture a Button with an Image, while the
        // slider has no Button and must be focusable by itself.
        if (look != Look::Slider) object.AddComponent<engine::Button>();
        if (look == Look::Button) object.AddComponent<engine::ButtonGraphic>();
        if (look == Look::Switch) object.AddComponent<engine::Toggle>();
        if (look == Look::Slider) object.AddComponent<engine::Slider>();
        if (look == Look::Picture) object.AddComponent<engine::Image>().color = {0.5f, 0.5f, 0.5f, 1};
        auto& keys = rt.CreateObject("UIManager").AddComponent<engine::FocusNavigator>();
        keys.layers = {root.ref()};

        // Just left of the control's box, at its middle, where the ring runs.
        const int ringX =
            100 - static_cast<int>(engine::ui_style::kFocusRingGap + engine::ui_style::kFocusRingWidth / 2);
        // Row 180 is the middle of the control: 100 + 160 / 2. The check before focus proves that
        // the accent colour found later comes from the ring and not from the control's own
        // drawing.
        EXPECT_TRUE(Near(DrawFrame(renderer, rt, {1080, 1920}).At(ringX, 180), {0, 0, 0, 1}));
        platform.next.push_back([](engine::Input& in) { in.SetKey(Key::Down, true); });
        rt.Frame(1.0 / 60);
        ASSERT_NE(keys.focused(), nullptr);
        EXPECT_TRUE(
            Near(DrawFrame(renderer, rt, {1080, 1920}).At(ringX, 180), engine::ui_style::kAccent, 0.05f));
    }
}

} // namespace
} // namespace ui_test
