/*
 * Checks how finger swipes turn into climbing commands. A test feeds touches to a simulated screen
 * frame by frame; the touch controller works out a body part, a direction and a jump size from a
 * finished swipe, and what comes of it is read back as text lines in the rig's journal. The move
 * data is shared state: a test sets its flags to make the climber busy, and a command then waits
 * for a limited time. Pause, vista, lessons, settings and interface elements are tested as reasons
 * to hold swipes back.
 */
#include "game/input/TouchController.h"
#include "engine/core/VectorText.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRaycast.h"
#include "tests/game/input/InputRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace input_test {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using topout::EventManager;
using topout::InputBlock;
using topout::TouchController;

// A handheld 500 x 1000 screen with a touch controller wired to the rig's channels.
class TouchRig : public InputRig {
public:
    TouchController& touch;

    explicit TouchRig(Vector2 screen = {500, 1000})
        : touch(AddDevice<TouchController>("Touch")) {
        // Swipes are ignored on a desktop, so the device kind has to be set before any touch. The
        // closing Step gives the controller one frame with this screen before a test begins.
        rt.input.deviceKind = engine::DeviceKind::Handheld;
        rt.input.screenSize = screen;
        Step();
    }

    // Down, one move, up: three frames, the way a finger reports a swipe.
    void Swipe(Vector2 from, Vector2 to, int finger = 0) {
        // The tests read the journal straight after this call, so a free climber's command must be
        // out by the end of the frame in which the finger lifts.
        Step([=](Input& in) { in.TouchDown(finger, from); });
        Step([=](Input& in) { in.TouchMove(finger, to); });
        Step([=](Input& in) { in.TouchUp(finger, to); });
    }
};

// On the default 500 px screen the halves meet at x = 250: a swipe starting at 400 moves the
// hands, one starting at 100 the feet.
const Vector2 kRightHalf{400, 500};
const Vector2 kLeftHalf{100, 500};

// At 10.5 px the ratio of width to length is about 47.6, which is below 50 and counts. A plain tap
// has length 0 and must give no command either.
TEST(TouchControllerTest, SwipeMustBeLongerThanAFiftiethOfTheScreenWidth) {
    struct Case {
        float distance;
        int commands;
    };
    // 500 px wide: a 10 px swipe is a ratio of exactly 50 and does not count.
    for (const Case c : {Case{0, 0}, Case{10, 0}, Case{10.5f, 1}, Case{90, 1}}) {
        SCOPED_TRACE(c.distance);
        TouchRig rig;
        rig.Swipe(kRightHalf, kRightHalf + Vector2{c.distance, 0});
        EXPECT_EQ(rig.CountCommands(), c.commands);
        if (c.commands) {
            EXPECT_EQ(rig.journal.front(), "move hands (1.0, 0.0, 0.0) j1");
        }
    }
}

// With a half of 250.5 the last case would go to the feet. The case of 249.9 shows that the start
// position itself is not rounded up to 250.
TEST(TouchControllerTest, SideOfTheSwipeStartPicksTheBodyPartAtTheIntegerHalfWidth) {
    struct Case {
        float screenWidth;
        float startX;
        const char* part;
    };
    // 501 px: the half width is 250, not 250.5, so 250 is already the hands' side.
    for (const Case c : {Case{500, 249, "feet"}, Case{500, 250, "hands"}, Case{501, 249.9f, "feet"},
                         Case{501, 250, "hands"}}) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " " + std::to_string(c.startX));
        TouchRig rig({c.screenWidth, 1000});
        rig.Swipe({c.startX, 500}, {c.startX, 700});
        // Fatal on failure, because front() on an empty journal would be undefined behaviour.
        ASSERT_EQ(rig.CountCommands(), 1);
        EXPECT_EQ(rig.journal.front(), std::string("move ") + c.part + " (0.0, 1.0, 0.0) j1");
    }
}

TEST(TouchControllerTest, SnapsToTheNearestDirectionWithTiesToTheEarlierOfLeftUpRightDown) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // The diagonals are the ties: (-1, 1) is as near to left as to up and goes left, (1, -1) goes
    // right rather than down, and (-1, -1) goes left rather than down. A zero vector has no
    // nearest direction and comes back as zero.
    const Case cases[] = {
        {Vector3(-1, 1).Normalized(), Vector3::Left()},
        {Vector3(1, 1).Normalized(), Vector3::Up()},
        {Vector3(1, -1).Normalized(), Vector3::Right()},
        {Vector3(-1, -1).Normalized(), Vector3::Left()},
        {Vector3(0.9f, 0.1f).Normalized(), Vector3::Right()},
        {Vector3(0.2f, -0.9f).Normalized(), Vector3::Down()},
        {Vector3(-0.4f, 0.6f).Normalized(), Vector3::Up()},
        {Vector3::Down(), Vector3::Down()},
        {Vector3::Zero(), Vector3::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToText(c.in));
        // Compared as text with one decimal, so tiny rounding errors from normalising do not
        // matter.
        EXPECT_EQ(engine::ToText(TouchController::ConvertDirectionTo90(c.in)), engine::ToText(c.out));
    }
}

TEST(TouchControllerTest, SnappingLogsTheInputAndTheResultButNotForZero) {
    engine::ScopedLogCapture log;
    // The zero call goes first, while the captured log is still empty; after the second call an
    // empty log could no longer be asked for.
    TouchController::ConvertDirectionTo90(Vector3::Zero());
    EXPECT_TRUE(log.sink.Lines().empty());
    TouchController::ConvertDirectionTo90(Vector3::Up());
    EXPECT_TRUE(log.sink.Contains("(0.0, 1.0, 0.0) into (0.0, 1.0, 0.0)"));
}

TEST(TouchControllerTest, SecondFingerSwipeIsAJumpAndTheRestingFingerLiftsWithoutAMove) {
    TouchRig rig;
    const Vector2 resting{100, 300};
    // The resting finger lies on the feet's half and never moves, so the hands in the expected
    // command can come only from the second finger.
    rig.Step([&](Input& in) { in.TouchDown(0, resting); });
    rig.Steps(3);
    rig.Step([](Input& in) { in.TouchDown(1, {400, 300}); });
    rig.Step([](Input& in) { in.TouchMove(1, {400, 450}); });
    rig.Step([](Input& in) { in.TouchUp(1, {400, 450}); });

    // The jumping finger began on the right: the hands jump up; the cancel follows the command.
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j2", "cancel"}));
    EXPECT_TRUE(rig.log.sink.Contains("passing touch: (100.0, 300.0, 0.0)"));
    EXPECT_TRUE(rig.log.sink.Contains("second touch ending"));
    EXPECT_TRUE(rig.log.sink.Contains("consuming touch: (100.0, 300.0, 0.0)"));
    // The stored start is the resting finger's place, not the jumping finger's. Lifting it at that
    // same place below therefore measures a length of 0, which is no swipe.
    EXPECT_EQ(engine::ToText(rig.touch.touchStartPos), "(100.0, 300.0, 0.0)");

    rig.Steps(2);
    rig.Step([&](Input& in) { in.TouchUp(0, resting); });
    rig.Steps(2);
    EXPECT_EQ(rig.CountCommands(), 1);
    // The size of 2 belongs to that one command: afterwards it is 1 again, so the next swipe is an
    // ordinary move.
    EXPECT_EQ(rig.moveData.jumpSize, 1);
}

TEST(TouchControllerTest, CommandHeldWhileMovingIsDeliveredOnlyWithinTheHoldTime) {
    struct Case {
        int busyFrames;
        int commands;
    };
    // Held for 0.3 s: 10 frames is well inside, 25 frames well past it.
    for (const Case c : {Case{10, 1}, Case{25, 0}}) {
        SCOPED_TRACE(c.busyFrames);
        TouchRig rig;
        // While this flag is set the command is kept instead of sent. The first step after it is
        // cleared either delivers the command or finds it expired.
        rig.moveData.isMoving = true;
        rig.Swipe(kLeftHalf, kLeftHalf + Vector2{-100, 0});
        rig.Steps(c.busyFrames);
        EXPECT_EQ(rig.CountCommands(), 0);
        rig.moveData.isMoving = false;
        rig.Step();
        EXPECT_EQ(rig.CountCommands(), c.commands);
        if (c.commands) {
            EXPECT_EQ(rig.journal.front(), "move feet (-1.0, 0.0, 0.0) j1");
        }
        // The cached body part outlives a delivery but not an expiry: 1, the feet, is still there
        // after the 10 frames, and the 25 frames leave no body part.
        EXPECT_EQ(rig.steering->bodyPartCache, c.commands ? 1 : topout::MoveData::kNoBodyPart);
    }
}

// Only a lesson that holds everything back stops swipes; one that shows a single body part
// lets the other's swipes through, for the move controller to refuse with a word.
TEST(TouchControllerTest, OnlyABlockOfEverythingHoldsSwipesBack) {
    struct Case {
        InputBlock block;
        Vector2 start;
        int commands;
        // Stays at no body part under a full block, just as with no block at all, so this value
        // alone cannot tell the two apart.
        int lessonHeld;
    };
    using enum InputBlock;
    // The k prefix keeps these apart from the enumerators of the same names that the using enum
    // line brings into scope.
    constexpr int kNone = topout::MoveData::kNoBodyPart, kHands = topout::MoveData::kHands,
                  kFeet = topout::MoveData::kFeet;
    const Case cases[] = {{Hands, kRightHalf, 1, kHands}, {Hands, kLeftHalf, 1, kHands}, {Feet, kLeftHalf, 1, kFeet},
                          {All, kRightHalf, 0, kNone},    {All, kLeftHalf, 0, kNone},    {None, kRightHalf, 1, kNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.block)) + " from x " + std::to_string(c.start.x));
        TouchRig rig;
        rig.steering->BlockInput(c.block);
        rig.Swipe(c.start, c.start + Vector2{0, 200});
        // Extra frames, so that a blocked swipe which was merely late would still be counted.
        rig.Steps(3);
        EXPECT_EQ(rig.CountCommands(), c.commands);
        EXPECT_EQ(rig.moveData.lessonHeld, c.lessonHeld);
    }
}

TEST(TouchControllerTest, PauseAndVistaStopSwipesWhileAHeldCommandKeepsAgeing) {
    TouchRig rig;
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
    EXPECT_EQ(rig.CountCommands(), 0);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Resume);
    // The swipe made during the pause is lost, not caught up on: the count after this one is 1,
    // not 2.
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
    EXPECT_EQ(rig.CountCommands(), 1);

    // Only "True" switches the vista on.
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, true);
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
    EXPECT_EQ(rig.CountCommands(), 1);
    // Sends the text as it stands. Lower-case "true" does not match, so it switches the vista off
    // and the next swipe counts.
    EventManager::TriggerKey(EventManager::TOGGLE_VISTA_VIEW.key, "true");
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
    EXPECT_EQ(rig.CountCommands(), 2);

    // A command held before the pause expires during it.
    rig.moveData.isMoving = true;
    // Held back because the climber is moving. If the pause froze the hold time, the step after
    // the resume would deliver it and the count would be 3.
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    rig.Steps(25);
    rig.moveData.isMoving = false;
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Resume);
    rig.Step();
    EXPECT_EQ(rig.CountCommands(), 2);
}

TEST(TouchControllerTest, OnlyHandheldsWithoutTheOnScreenButtonsSwipe) {
    struct Case {
        engine::DeviceKind device;
        const char* virtualButtons;
        int commands;
    };
    // The setting is matched by its exact spelling, so "true" leaves swipes working and only
    // "True" hands control to the buttons.
    const Case cases[] = {{engine::DeviceKind::Handheld, "", 1},
                          {engine::DeviceKind::Handheld, "true", 1},
                          {engine::DeviceKind::Handheld, "True", 0},
                          {engine::DeviceKind::Desktop, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virtualButtons);
        TouchRig rig;
        // Replaces the handheld kind set by the rig. Kind and setting both change after the
        // controller has run a frame, so it has to look them up later than its start.
        rig.rt.input.deviceKind = c.device;
        rig.rt.settings().SetString("VirtualButtons", c.virtualButtons);
        rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
        EXPECT_EQ(rig.CountCommands(), c.commands);
    }
}

TEST(TouchControllerTest, AFingerOnTheInterfaceStopsEverySwipe) {
    TouchRig rig;
    engine::GameObject& panel = rig.rt.CreateObject("Panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    engine::GameObject& button = rig.rt.CreateObject("Button");
    button.SetParent(&panel);
    auto& rect = button.AddComponent<engine::UiRect>();
    // Covers (50, 50), where the first finger rests, but not (400, 500), where the swipe starts.
    // What stops the swipe is the other finger, not its own path.
    rect.min = {0, 0};
    rect.max = {100, 100};

    rig.Step([](Input& in) { in.TouchDown(0, {50, 50}); });
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200}, 1);
    rig.Steps(2);
    EXPECT_EQ(rig.CountCommands(), 0);
    // Lifted so that the same finger can go down afresh once the group has changed.
    rig.Step([](Input& in) { in.TouchUp(0, {50, 50}); });

    // A group that lets rays through hides its elements from the cast.
    group.blocksRaycasts = false;
    rig.Step([](Input& in) { in.TouchDown(0, {50, 50}); });
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200}, 1);
    EXPECT_EQ(rig.CountCommands(), 1);
}

TEST(TouchControllerTest, OtherMovementTypesKeepTheBodyPartOfTheLastTrackedSwipe) {
    TouchRig rig;
    rig.Swipe(kLeftHalf, kLeftHalf + Vector2{0, 200});
    // The first swipe has to run before this change, or there would be no tracked body part to
    // keep. The second starts on the hands' half and still moves the feet.
    rig.moveData.movementType = 1;
    rig.Swipe(kRightHalf, kRightHalf + Vector2{0, 200});
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"move feet (0.0, 1.0, 0.0) j1", "cancel",
                                                     "move feet (0.0, 1.0, 0.0) j1", "cancel"}));
}

} // namespace
} // namespace input_test
