#include "game/input/KeyboardController.h"
#include "tests/game/input/InputRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_test {
namespace {

using engine::Input;
using engine::Key;
using topout::EventManager;
using topout::InputBlock;
using topout::KeyboardController;

class KeyRig : public InputRig {
public:
    KeyboardController& keys;

    KeyRig() : keys(rt.CreateObject("Keys").AddComponent<KeyboardController>()) {
        keys.moveData = &moveData;
        keys.moveEvent = &commandEvent;
        keys.jumpCancelEvent = &cancelEvent;
        keys.jumpCatchEvent = &catchEvent;
        Step();
    }

    void Tap(Key key) {
        Step([=](Input& in) { in.SetKey(key, true); });
        Step([=](Input& in) { in.SetKey(key, false); });
    }
};

TEST(KeyboardControllerTest, ArrowsMoveTheHandsAndWasdTheFeetOnRelease) {
    struct Case {
        Key key;
        const char* command;
    };
    const Case cases[] = {
        {Key::Up, "move hands (0.0, 1.0, 0.0) j1"},    {Key::Left, "move hands (-1.0, 0.0, 0.0) j1"},
        {Key::Down, "move hands (0.0, -1.0, 0.0) j1"}, {Key::Right, "move hands (1.0, 0.0, 0.0) j1"},
        {Key::W, "move feet (0.0, 1.0, 0.0) j1"},      {Key::A, "move feet (-1.0, 0.0, 0.0) j1"},
        {Key::S, "move feet (0.0, -1.0, 0.0) j1"},     {Key::D, "move feet (1.0, 0.0, 0.0) j1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::KeyName(c.key));
        KeyRig rig;
        rig.Step([&](Input& in) { in.SetKey(c.key, true); });
        rig.Steps(5);
        EXPECT_EQ(rig.CountCommands(), 0) << "held keys do nothing until released";
        rig.Step([&](Input& in) { in.SetKey(c.key, false); });
        EXPECT_EQ(rig.journal, (std::vector<std::string>{c.command}));
    }
}

TEST(KeyboardControllerTest, ArrowReleasedWithItsLetterWins) {
    KeyRig rig;
    rig.Step([](Input& in) {
        in.SetKey(Key::W, true);
        in.SetKey(Key::Up, true);
    });
    rig.Step([](Input& in) {
        in.SetKey(Key::W, false);
        in.SetKey(Key::Up, false);
    });
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j1"}));
}

TEST(KeyboardControllerTest, SpaceHeldAsksForAJumpOnlyWhenJumpsAreOpen) {
    KeyRig rig;
    rig.Step([](Input& in) { in.SetKey(Key::Space, true); });
    rig.Step();
    EXPECT_EQ(rig.moveData.jumpSize, 1);

    rig.moveData.canJump = true;
    rig.Step();
    EXPECT_EQ(rig.moveData.jumpSize, 2);
    rig.Tap(Key::Up);
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j2"}));

    rig.Step([](Input& in) { in.SetKey(Key::Space, false); });
    EXPECT_EQ(rig.moveData.jumpSize, 1);

    rig.Step([](Input& in) { in.SetKey(Key::Return, true); });
    rig.Step();
    EXPECT_EQ(rig.journal.back(), "catch");
    EXPECT_EQ(rig.Count("catch"), 1) << "Return catches on the press only";
}

TEST(KeyboardControllerTest, KeyReleasedWhileMovingWaitsUpToTheHoldTime) {
    struct Case {
        int busyFrames;
        int commands;
    };
    for (const Case c : {Case{10, 1}, Case{25, 0}}) {
        SCOPED_TRACE(c.busyFrames);
        KeyRig rig;
        rig.moveData.isMoving = true;
        rig.Tap(Key::D);
        rig.Steps(c.busyFrames);
        EXPECT_EQ(rig.CountCommands(), 0);
        rig.moveData.isMoving = false;
        rig.Step();
        EXPECT_EQ(rig.CountCommands(), c.commands);
    }
}

TEST(KeyboardControllerTest, BlockPauseVistaAndDeviceGateTheKeys) {
    KeyRig rig;
    rig.keys.BlockInput(InputBlock::Hands);
    rig.Tap(Key::Up);
    rig.Steps(25);
    rig.Tap(Key::A);
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"move feet (-1.0, 0.0, 0.0) j1"}));
    rig.keys.BlockInput(InputBlock::None);
    rig.journal.clear();

    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    rig.Tap(Key::Up);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Resume);
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, true);
    rig.Tap(Key::Up);
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, false);
    rig.rt.input.deviceKind = engine::DeviceKind::Handheld;
    rig.Tap(Key::Up);
    rig.rt.input.deviceKind = engine::DeviceKind::Desktop;
    rig.Steps(2);
    EXPECT_TRUE(rig.journal.empty());

    rig.Tap(Key::Up);
    EXPECT_EQ(rig.CountCommands(), 1);
}

} // namespace
} // namespace input_test
