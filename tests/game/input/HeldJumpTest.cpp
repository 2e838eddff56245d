// A held jump charges the jump, so the jump display lights the targets for every player: Space
// held, the jump button held, a finger resting on the wall.

#include "game/input/KeyboardController.h"
#include "game/input/TouchController.h"
#include "game/input/VirtualButtonController.h"
#include "tests/game/input/InputRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace input_test {
namespace {

using engine::Input;
using engine::Key;
using topout::KeyboardController;
using topout::TouchController;
using topout::VirtualButtonController;

// One way of holding a jump. The two functions that make fills in each run a frame themselves, so
// a test sees the effect as soon as the call returns. They refer to the rig and must not outlive
// it.
struct Source {
    const char* name;
    // Makes the source on the rig; returns what holds the jump and what lets it go.
    std::function<void(InputRig&, std::function<void()>& hold, std::function<void()>& letGo)> make;
};

// The order matters: AFingerThatSwipesHoldsNoJump picks the resting finger by index 2, so a new
// source goes at the end.
const Source kSources[] = {
    {"Space",
     [](InputRig& rig, std::function<void()>& hold, std::function<void()>& letGo) {
         rig.AddDevice<KeyboardController>("Keys");
         hold = [&rig] { rig.Step([](Input& in) { in.SetKey(Key::Space, true); }); };
         letGo = [&rig] { rig.Step([](Input& in) { in.SetKey(Key::Space, false); }); };
     }},
    {"jump button",
     [](InputRig& rig, std::function<void()>& hold, std::function<void()>& letGo) {
         auto& panel = rig.rt.CreateObject("Panel").AddComponent<VirtualButtonController>();
         // The panel is wired to the steering by hand and is not in its device list, unlike the
         // sources that go through AddDevice. The lambdas below refer to the component itself, so
         // they still work after make returns.
         panel.steering = rig.steering;
         panel.virtualButtonsActive = true;
         hold = [&rig, &panel] {
             panel.GetVBInput(VirtualButtonController::kJumpButton, 0);
             rig.Step();
         };
         letGo = [&rig, &panel] {
             panel.GetVBInput(VirtualButtonController::kJumpButton, 1);
             rig.Step();
         };
     }},
    {"resting finger",
     [](InputRig& rig, std::function<void()>& hold, std::function<void()>& letGo) {
         rig.rt.input.deviceKind = engine::DeviceKind::Handheld;
         // At a width of 500 a fiftieth is 10, so the swipe test's move of 200, from y 500 to 300,
         // is well past it.
         rig.rt.input.screenSize = {500, 1000};
         rig.AddDevice<TouchController>("Touch");
         hold = [&rig] { rig.Step([](Input& in) { in.TouchDown(0, {100, 500}); }); };
         letGo = [&rig] { rig.Step([](Input& in) { in.TouchUp(0, {100, 500}); }); };
     }},
};

// Hands (3, 4) over feet (3, 3): the rest stance, where a jump can charge.
void RestStance(InputRig& rig) {
    rig.positionData.primaryPosition = {3, 4, 0};
    rig.positionData.secondaryPosition = {3, 3, 0};
}

TEST(HeldJumpTest, AHeldJumpChargesToTheTwoCellThresholdAndLettingGoDropsIt) {
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        InputRig rig;
        RestStance(rig);
        rig.moveData.canJump = true;
        std::function<void()> hold, letGo;
        source.make(rig, hold, letGo);
        rig.Step();

        hold();
        // With the frame inside hold() this makes 7 frames, about 0.12 s: enough for the charge to
        // start, too short to reach the threshold.
        rig.Steps(6);
        EXPECT_GT(rig.moveData.JumpTimer(), 0) << "the charge grows while held";
        EXPECT_LT(rig.moveData.JumpTimer(), rig.moveData.jumpThresholdStep1);
        rig.Steps(60);
        // After 67 frames the timer equals the threshold instead of having run on, so the charge
        // of a held jump stops there.
        EXPECT_FLOAT_EQ(rig.moveData.JumpTimer(), rig.moveData.jumpThresholdStep1) << "a held jump is two cells";
        EXPECT_EQ(rig.moveData.jumpSize, 2);

        letGo();
        EXPECT_FLOAT_EQ(rig.moveData.JumpTimer(), 0);
        EXPECT_EQ(rig.CountCommands(), 0) << "holding a jump moves nothing";
    }
}

// Each case breaks one condition for charging and keeps the other two, so a failure points at the
// condition that was ignored.
TEST(HeldJumpTest, NoChargeBeforeJumpsAreOpenOutsideTheRestStanceOrWhileMoving) {
    const struct {
        const char* name;
        bool canJump, rest, moving;
    } cases[] = {{"jumps closed", false, true, false}, {"feet beside the hands", true, false, false},
                 {"moving", true, true, true}};
    for (const auto& c : cases)
        for (const Source& source : kSources) {
            SCOPED_TRACE(std::string(c.name) + ", " + source.name);
            InputRig rig;
            if (c.rest) RestStance(rig);
            else {
                rig.positionData.primaryPosition = {3, 4, 0};
                // Feet one column to the right and one row down, not straight below the hands as
                // in RestStance.
                rig.positionData.secondaryPosition = {4, 3, 0};
            }
            rig.moveData.canJump = c.canJump;
            rig.moveData.isMoving = c.moving;
            std::function<void()> hold, letGo;
            source.make(rig, hold, letGo);
            rig.Step();
            hold();
            rig.Steps(30);
            EXPECT_FLOAT_EQ(rig.moveData.JumpTimer(), 0);
        }
}

TEST(HeldJumpTest, AFingerThatSwipesHoldsNoJump) {
    InputRig rig;
    RestStance(rig);
    rig.moveData.canJump = true;
    std::function<void()> hold, letGo;
    kSources[2].make(rig, hold, letGo);
    rig.Step();
    hold();
    rig.Steps(10);
    // An ASSERT, since a charge that never began would let the zero checks below pass for nothing.
    ASSERT_GT(rig.moveData.JumpTimer(), 0);
    // Off it goes, further than a fiftieth of the width: the charge drops at once.
    rig.Step([](Input& in) { in.TouchMove(0, {100, 300}); });
    EXPECT_FLOAT_EQ(rig.moveData.JumpTimer(), 0);
    rig.Steps(10);
    // The finger is still down at its new place, yet ten more frames of rest start no new charge.
    EXPECT_FLOAT_EQ(rig.moveData.JumpTimer(), 0);
}

} // namespace
} // namespace input_test
