/*
 * Builds the climb's on-screen interface by hand and checks it through layout numbers, simulated
 * clicks and the pixels of drawn frames. The fixture makes the objects, wires them to three shared
 * data assets and passes them to BuildHud, so a test begins with a finished interface. Tests then
 * write to those assets or trigger bus events, step frames of a sixtieth of a second, and read the
 * outcome from components or from a picture. Fades and pulses move with the frames, so the waits
 * between a change and its check matter.
 */
#include "scenes/Hud.h"
#include "tests/engine/input/QueuedInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/VectorText.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/climbing/timers/HoldTimerController.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/climbing/timers/HoldTimerUI.h"
#include "game/climbing/MoveCounterUI.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/input/Steering.h"
#include "game/input/VB_Button.h"
#include "game/input/VirtualButtonController.h"
#include "game/ui/HoldTimerDisplay.h"
#include "tests/engine/ui/UiRasterKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace scenes {
namespace {

using engine::Vector2;
using topout::VirtualButtonController;

using test_support::QueuedInput;

// The in-climb objects as the area scene makes them, then dressed by BuildHud, in a 540 x 960
// window behind an orthographic camera at the origin (96 pixels a cell).
class HudTest : public ::testing::Test {
protected:
    static constexpr Vector2 kScreen{540, 960};
    engine::Runtime rt;
    QueuedInput platform;
    // These references are bound while the fixture is constructed, in declaration order, so rt has
    // to stay declared above them.
    topout::MoveData& moveData = rt.Asset<topout::MoveData>("MoveData");
    topout::PositionData& positionData = rt.Asset<topout::PositionData>("PositionData");
    topout::HoldTimerData& timerData = rt.Asset<topout::HoldTimerData>("HoldTimerData");
    // The runtime owns what these four point to; they are filled in by the constructor and stay
    // usable only as long as rt lives.
    VirtualButtonController* buttons = nullptr;
    engine::GameObject* timerObject = nullptr;
    engine::Image* fill = nullptr;

    HudTest() {
        rt.SetPlatform(&platform);
        rt.input.screenSize = kScreen;
        moveData.positionData = &positionData;
        moveData.Unblock(topout::MoveBlock::Intro);
        // The batch lasts until the constructor returns, so it spans creating the objects, setting
        // their fields and the call to BuildHud.
        engine::Runtime::Batch batch(rt);
        engine::GameObject& bus = rt.CreateObject("Bus");
        bus.AddComponent<topout::EventManager>();
        engine::GameObject& eye = rt.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().localPosition = {0, 0, -10};
        eye.AddComponent<engine::Camera>();

        engine::GameObject& counter = rt.CreateObject("MoveCounter");
        // From C++17 on the right side of an assignment is evaluated first, so the Text is added
        // before the MoveCounterUI that points to it.
        counter.AddComponent<topout::MoveCounterUI>().counterTxt = &counter.AddComponent<engine::Text>();
        timerObject = &rt.CreateObject("HoldTimerUI");
        auto& timerUi = timerObject->AddComponent<topout::HoldTimerUI>();
        fill = &timerObject->AddComponent<engine::Image>();
        timerUi.fillImage = fill;

        engine::GameObject& input = rt.CreateObject("Input");
        engine::GameObject& panel = rt.CreateObject("VirtualButtons");
        panel.SetParent(&input);
        panel.AddComponent<engine::CanvasGroup>();
        auto& steering = input.AddComponent<topout::Steering>();
        steering.moveData = &moveData;
        steering.commandEvent = &rt.Asset<topout::GameEvent>("Input");
        buttons = &panel.AddComponent<VirtualButtonController>();
        buttons->steering = &steering;
        // The position in this table becomes the buttonID, so the order is binding: VB_HandsLeft
        // stands at index 4 and gets id 4. The loop includes kJumpButton itself, so the table
        // needs a name for every id up to and including that one.
        static const char* const kNames[] = {"VB_FeetLeft",   "VB_FeetUp",    "VB_FeetRight",
                                             "VB_FeetDown",   "VB_HandsLeft", "VB_HandsUp",
                                             "VB_HandsRight", "VB_HandsDown", "VB_Jump"};
        for (int id = 0; id <= VirtualButtonController::kJumpButton; ++id) {
            engine::GameObject& b = rt.CreateObject(kNames[id]);
            b.SetParent(&panel);
            b.AddComponent<engine::UiRect>();
            b.AddComponent<engine::Button>();
            auto& vb = b.AddComponent<topout::VB_Button>();
            vb.vbController = buttons;
            vb.buttonID = id;
        }
        // Comes last because it is handed the counter, the timer and the panel with its buttons
        // already attached.
        BuildHud(rt, counter, *timerObject, panel, timerData);
    }

    // The result counts y downwards from the top of the window, the form that Click expects. The
    // name must belong to an object with a RectTransform.
    Vector2 CentreOf(const char* name) {
        const auto* rect = rt.Find(name)->GetComponent<engine::RectTransform>();
        return rect->ScreenRect(kScreen).center();
    }
    // A click: down in one frame, up in the next; positions top-left based.
    void Click(Vector2 at) {
        // Mouse input counts y upwards from the bottom, so the height is flipped: 900 from the top
        // becomes 60. The lambdas copy the point, as they are stored in the queue and not run
        // here.
        const Vector2 in{at.x, kScreen.y - at.y};
        platform.next.push_back([in](engine::Input& i) { i.MouseButton(true, in); });
        rt.Frame(1.0 / 60);
        platform.next.push_back([in](engine::Input& i) { i.MouseButton(false, in); });
        rt.Frame(1.0 / 60);
    }
    void Run(double seconds) {
        // The small slack keeps rounding errors in the running sum from adding a frame: 0.3 s
        // gives 18 frames, not 19.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(HudTest, TheClimbsInterfaceGivesWayToAnyOtherPageAndComesBackWithTheClimb) {
    auto* group = rt.Find("HUD")->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    rt.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    topout::EventManager::TriggerEvent(topout::EventManager::MENU_TRANSITION_STARTED, "ROUTE_MENU");
    // Checked before a frame runs: the page stops taking input within the event itself, while its
    // alpha still needs time to fall.
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);
    // Twenty frames are a third of a second, which is the longest the fade may take in either
    // direction.
    for (int i = 0; i < 20; ++i) rt.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    topout::EventManager::TriggerEvent(topout::EventManager::MENU_TRANSITION_STARTED, "GAME");
    for (int i = 0; i < 20; ++i) rt.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
}

TEST_F(HudTest, TheMoveCounterSitsTopLeftOnItsPill) {
    rt.Frame(1.0 / 60);
    const engine::GameObject* counter = rt.Find("MoveCounter");
    EXPECT_EQ(counter->GetComponent<engine::Text>()->text, "Moves: 0");
    const engine::UiBox box = counter->GetComponent<engine::RectTransform>()->ScreenRect(kScreen);
    EXPECT_FLOAT_EQ(box.min.x, 20);
    EXPECT_FLOAT_EQ(box.min.y, 20);
    EXPECT_FLOAT_EQ(box.size.y, 48);
}

TEST_F(HudTest, TheButtonsLieInTheBottomCornersAndAreBigEnoughForAThumb) {
    // No frame has run yet, so these places come from the layout alone. The limits work out at 135
    // and 405 pixels across and 720 down, with the jump button within half a pixel of 270.
    const Vector2 feet = CentreOf("VB_FeetLeft"), hands = CentreOf("VB_HandsRight"),
                  jump = CentreOf("VB_Jump");
    EXPECT_LT(feet.x, kScreen.x / 4);
    EXPECT_GT(hands.x, kScreen.x * 3 / 4);
    EXPECT_NEAR(jump.x, kScreen.x / 2, 0.5f);
    EXPECT_GT(feet.y, kScreen.y * 3 / 4);
    const auto* rect = rt.Find("VB_HandsUp")->GetComponent<engine::RectTransform>();
    EXPECT_GE(rect->sizeDelta.y, 120) << "touch targets of 120 reference pixels at least";
    // The smaller y is the higher place on the screen, so the up button must lie above the down
    // button.
    EXPECT_LT(CentreOf("VB_HandsUp").y, CentreOf("VB_HandsDown").y);
}

TEST_F(HudTest, TheMousePressesThePanelsButtonsOnlyWhileTheSettingIsOn) {
    rt.Frame(1.0 / 60);
    Click(CentreOf("VB_HandsUp"));
    EXPECT_FALSE(moveData.playerInput) << "hidden until the route start reads the setting";

    buttons->HandleToggle("True");
    Click(CentreOf("VB_HandsUp"));
    EXPECT_TRUE(moveData.playerInput);
    // Body part 0 goes with the hands buttons and 1 with the feet buttons, so the two clicks
    // together show that both the part and the direction follow the button pressed.
    EXPECT_EQ(moveData.activeBodyPart, 0);
    EXPECT_EQ(moveData.moveDirection, engine::Vector3::Up()) << engine::ToText(moveData.moveDirection);
    Click(CentreOf("VB_FeetLeft"));
    EXPECT_EQ(moveData.activeBodyPart, 1);
    EXPECT_EQ(moveData.moveDirection, engine::Vector3::Left());

    // An earlier click left this true. It is cleared by hand, or the last check would see that old
    // press instead of the absence of a new one.
    moveData.playerInput = false;
    buttons->TurnOff("");
    Click(CentreOf("VB_HandsUp"));
    EXPECT_FALSE(moveData.playerInput);
}

TEST_F(HudTest, TheTimerRingFillsClockwiseAroundTheHandsHold) {
    engine::Renderer& renderer = rt.EnableDrawing();
    // With a black backdrop, any brightness in a sampled pixel comes from something drawn over it.
    renderer.backdropTop = renderer.backdropBottom = {0, 0, 0, 1};
    rt.Frame(1.0 / 60);
    // The hold (1, 1): 96 pixels right of and above the middle of the screen.
    timerObject->transform().SetPosition({1, 1, -1});
    timerData.timerIsOn = true;
    fill->fillAmount = 0.25f;
    Run(0.3);
    const ui_test::Pixels shot = ui_test::DrawFrame(renderer, rt, kScreen);
    // The hold's middle falls on pixel (366, 384) and the radius is 0.46 of a cell, 44.16 cut down
    // to 44. The y here grows downwards, so a point above the middle has the smaller y.
    const int cx = 270 + 96, cy = 480 - 96, r = static_cast<int>(0.46f * 96);
    EXPECT_GT(shot.At(cx, cy - r).g, 0.8f) << "the filled quarter starts at twelve o'clock";
    // Seven tenths of the radius, 30 pixels, both right and up lies about halfway between twelve
    // and three o'clock, inside the filled quarter. A ring filling the other way would leave this
    // point dark.
    EXPECT_GT(shot.At(cx + r * 7 / 10, cy - r * 7 / 10).g, 0.8f) << "and runs clockwise";
    EXPECT_LT(shot.At(cx, cy + r).g, 0.35f) << "the rest is the dark track";
    EXPECT_LT(shot.At(cx - r, cy).g, 0.35f);

    // The fixture does not add this component itself, so its presence is asserted before it is
    // read.
    auto* display = timerObject->GetComponent<topout::HoldTimerDisplay>();
    ASSERT_NE(display, nullptr);
    timerData.timerIsOn = false;
    Run(0.3);
    EXPECT_FLOAT_EQ(display->visibility(), 0);
}

// The hold timer's own object plays the penalty animation; the ring swells and reddens with it.
TEST_F(HudTest, APenaltyPlaysTheTimersAnimationAndTheRingPulsesWithIt) {
    engine::GameObject* holder = nullptr;
    {
        // The inner braces end the batch before the first frame, with the controller's data
        // already assigned.
        engine::Runtime::Batch batch(rt);
        holder = &rt.CreateObject("HoldTimer");
        AddTimerPenaltyAnimator(*holder);
        holder->AddComponent<topout::HoldTimerController>().holdTimerData = &timerData;
    }
    // The countdown stands still: only the pulse is under test.
    timerData.timerDisabled = true;
    engine::Renderer& renderer = rt.EnableDrawing();
    renderer.backdropTop = renderer.backdropBottom = {0, 0, 0, 1};
    rt.Frame(1.0 / 60);
    timerObject->transform().SetPosition({1, 1, -1});
    timerData.timerIsOn = true;
    fill->fillAmount = 0.25f;
    Run(0.3);
    // Just outside the resting ring, straight above the hold: on the swollen ring's arc.
    const int cx = 270 + 96, cy = 480 - 96, outside = static_cast<int>(0.46f * 96 * 1.2f);
    // Taken before the penalty as a baseline: the point is dark at rest, so red found there later
    // must come from the swelling.
    EXPECT_LT(ui_test::DrawFrame(renderer, rt, kScreen).At(cx, cy - outside).r, 0.2f);

    engine::ScopedLogCapture log;
    topout::EventManager::TriggerEvent(topout::EventManager::TIMER_PENALTY);
    EXPECT_TRUE(log.sink.Contains("penalty"));
    const auto* animator = holder->GetComponent<engine::Animator>();
    // The state is read with no frame in between, so the event itself must have started the
    // animation.
    EXPECT_EQ(animator->CurrentState(), "TimerPenaltyAnim");
    // Twelve frames reach into the pulse while the ring is still large. The later 0.4 s bring the
    // total to 0.6 s after the penalty, by which time the ring must have shrunk back.
    Run(0.2);
    const ui_test::Pixels swollen = ui_test::DrawFrame(renderer, rt, kScreen);
    EXPECT_GT(swollen.At(cx, cy - outside).r, 0.8f) << "the ring swells";
    EXPECT_LT(swollen.At(cx, cy - outside).g, 0.8f) << "and blushes red";

    Run(0.4);
    EXPECT_LT(ui_test::DrawFrame(renderer, rt, kScreen).At(cx, cy - outside).r, 0.2f) << "a short pulse";
}

} // namespace
} // namespace scenes
