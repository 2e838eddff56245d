/*
 * Sets key states frame by frame and checks what comes out: commands and cancels in the rig's
 * journal, jump size and charge in the shared move record. A key change enters with a frame's
 * input, the steering reads the keyboard device, and the events it raises fill the journal.
 * Settings must be stored before the first frame, or the bindings are read without them. The last
 * test runs no frames and checks how lesson texts word the bound keys.
 */
#include "game/input/KeyboardController.h"
#include "engine/store/SettingsStore.h"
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

// An InputRig with a keyboard, ready after one frame. The base is built before keys, so the
// steering already exists when AddDevice hands it the device.
class KeyRig : public InputRig {
public:
    KeyboardController& keys;

    using Settings = std::vector<std::pair<std::string, std::string>>;

    explicit KeyRig(const Settings& settings = {})
        : keys(AddDevice<KeyboardController>("Keys")) {
        // The bindings are read when the steering wakes, as at a scene's start.
        for (const auto& [key, value] : settings)
            rt.settings().SetString(key, value);
        Step();
    }

    // Press and release take a frame each, because a move is sent on release. The release frame
    // has run when this returns, so its effect can be checked without another Step.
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
        // The whole journal is compared, so an extra entry fails too: one command, then the cancel
        // of the jump display.
        EXPECT_EQ(rig.journal, (std::vector<std::string>{c.command, "cancel"}));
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
    EXPECT_EQ(rig.Commands(), (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j1"}));
}

// Before jumps are open Space still asks for a jump, so the move controller can say when they
// open; only the charge waits for them.
TEST(KeyboardControllerTest, SpaceHeldAsksForAJumpThatChargesOnlyOnceJumpsAreOpen) {
    KeyRig rig;
    rig.positionData.primaryPosition = {3, 4, 0};
    rig.positionData.secondaryPosition = {3, 3, 0};
    rig.Step([](Input& in) { in.SetKey(Key::Space, true); });
    rig.Steps(30);
    // The request and the charge are separate: after 31 frames of Space the jump size is 2 while
    // the timer is still 0.
    EXPECT_EQ(rig.moveData.jumpSize, 2);
    EXPECT_FLOAT_EQ(rig.moveData.JumpTimer(), 0);

    rig.moveData.canJump = true;
    rig.Step();
    EXPECT_EQ(rig.moveData.jumpSize, 2);
    // Space stays down during the tap, so the arrow's release goes out as j2 instead of the plain
    // j1.
    rig.Tap(Key::Up);
    EXPECT_EQ(rig.Commands(), (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j2"}));

    rig.Step([](Input& in) { in.SetKey(Key::Space, false); });
    EXPECT_EQ(rig.moveData.jumpSize, 1);
}

TEST(KeyboardControllerTest, KeyReleasedWhileMovingWaitsUpToTheHoldTime) {
    struct Case {
        int busyFrames;
        int commands;
    };
    // A frame is 1/60 s. After 10 busy frames, about 0.17 s, the release is still remembered and
    // goes out on the first free frame; after 25, about 0.42 s, it has lapsed. A changed hold time
    // must stay between the two, or these numbers have to change with it.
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
    // A lesson showing the feet passes the hands' keys on, naming the hands as held back.
    rig.steering->BlockInput(InputBlock::Hands);
    rig.Tap(Key::Up);
    rig.Tap(Key::A);
    EXPECT_EQ(rig.Commands(),
              (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j1", "move feet (-1.0, 0.0, 0.0) j1"}));
    EXPECT_EQ(rig.moveData.lessonHeld, topout::MoveData::kHands);
    rig.steering->BlockInput(InputBlock::None);
    // The lesson's block let both commands through; clearing them leaves the empty-journal check
    // below to the gated taps alone.
    rig.journal.clear();

    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    rig.Tap(Key::Up);
    // Each gate is opened again before the next one closes, so every tap here is stopped by a
    // single cause.
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Resume);
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, true);
    rig.Tap(Key::Up);
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, false);
    rig.rt.input.deviceKind = engine::DeviceKind::Handheld;
    rig.Tap(Key::Up);
    rig.rt.input.deviceKind = engine::DeviceKind::Desktop;
    // Two frames with everything open, well within the time a release is remembered, show that the
    // last gated tap was not saved up for later.
    rig.Steps(2);
    EXPECT_TRUE(rig.journal.empty());

    rig.Tap(Key::Up);
    EXPECT_EQ(rig.CountCommands(), 1);
}

TEST(KeyboardControllerTest, TheSettingsBindTheKeys) {
    // One action moved to a letter: only the letter moves the hands up; the others keep theirs.
    KeyRig rig(KeyRig::Settings{{"Key.HandsUp", "i"}, {"Key.Jump", "j"}});
    rig.Tap(Key::Up);
    // Longer than a release can wait, so a late command from the arrow would show up as well.
    rig.Steps(25);
    EXPECT_TRUE(rig.journal.empty()) << "the arrow is no longer bound";
    rig.Tap(Key::I);
    rig.Tap(Key::W);
    EXPECT_EQ(rig.Commands(),
              (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j1", "move feet (0.0, 1.0, 0.0) j1"}));

    rig.moveData.canJump = true;
    rig.Step([](Input& in) { in.SetKey(Key::J, true); });
    EXPECT_EQ(rig.moveData.jumpSize, 2) << "the jump key is bound too";
}

TEST(KeyboardControllerTest, AnUnknownKeyNameIsOneWarningAndTheDefault) {
    KeyRig rig(KeyRig::Settings{{"Key.FeetUp", "tab"}});
    std::vector<std::string> warnings;
    // The log capture is a member of InputRig, so it is in place before KeyRig's constructor runs
    // the frame that reads the bindings.
    for (const auto& line : rig.log.sink.Lines())
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"settings: Key.FeetUp \"tab\" is not a key; it stays \"w\""}));
    rig.Tap(Key::W);
    EXPECT_EQ(rig.Commands(), (std::vector<std::string>{"move feet (0.0, 1.0, 0.0) j1"}));
}

TEST(KeyboardControllerTest, TheHintKeyAsksForAHintUnlessTheGameIsPaused) {
    KeyRig rig(KeyRig::Settings{{"Key.Hint", "q"}});
    topout::GameEvent& hint = rig.rt.Asset<topout::GameEvent>("HintRequest");
    // Set after the steering has woken, so the channel has to be looked up when the key is used,
    // not once at waking.
    rig.steering->hintEvent = &hint;
    int asked = 0;
    {
        engine::Runtime::Batch batch(rig.rt);
        auto& listener = rig.rt.CreateObject("HintListener").AddComponent<topout::GameEventListener>();
        listener.gameEvent = &hint;
        listener.response.push_back([&asked] { ++asked; });
    }
    rig.Tap(Key::H);
    EXPECT_EQ(asked, 0);
    rig.Tap(Key::Q);
    EXPECT_EQ(asked, 1);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    rig.Tap(Key::Q);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(rig.journal.empty()) << "the hint key moves nothing";
}

// The lessons name the keys as they are bound; with the default keys their words stay as written.
TEST(KeyBindingsTest, LessonsNameTheBoundKeys) {
    struct Case {
        KeyRig::Settings settings;
        const char* text;
        const char* shown;
    };
    const KeyRig::Settings ijkl = {{"Key.HandsUp", "i"}, {"Key.HandsLeft", "j"}, {"Key.HandsDown", "k"},
                                   {"Key.HandsRight", "l"}};
    // Names are listed in the order up, left, down, right. "Arrow keys" becomes a plain list,
    // while "an arrow" asks for one key and gets "or" before the last. Keys that were not rebound
    // keep their names: with only Key.HandsUp on i, "an arrow" reads I, Left arrow, Down arrow or
    // Right arrow.
    const Case cases[] = {
        {{}, "Hold Space and press up to jump, W A S D for the feet.",
         "Hold Space and press up to jump, W A S D for the feet."},
        {ijkl, "Now the hands: arrow keys to the glowing holds.", "Now the hands: I, J, K, L to the glowing holds."},
        {ijkl, "The arrow keys move the hands.", "I, J, K, L move the hands."},
        {ijkl, "Keys: arrows move the hands, W A S D the feet.", "Keys: I, J, K, L move the hands, W A S D the feet."},
        {ijkl, "Hold Space, then press an arrow: jump.", "Hold Space, then press I, J, K or L: jump."},
        // The on-screen buttons' arrows are no keys.
        {ijkl, "Right arrows: the hands move. Hold JUMP, then an arrow: jump.",
         "Right arrows: the hands move. Hold JUMP, then an arrow: jump."},
        {{{"Key.HandsUp", "i"}}, "HOLD Space, then PRESS an arrow. Or press up!",
         "HOLD Space, then PRESS I, Left arrow, Down arrow or Right arrow. Or press I!"},
        {{{"Key.FeetUp", "t"}, {"Key.Jump", "j"}}, "Hold Space, W A S D follow.", "Hold J, T, A, S, D follow."},
        // Hands and feet swapped, the jump on Up: each phrase is named once, never again.
        {{{"Key.HandsUp", "w"}, {"Key.HandsLeft", "a"}, {"Key.HandsDown", "s"}, {"Key.HandsRight", "d"},
          {"Key.FeetUp", "up"}, {"Key.FeetLeft", "left"}, {"Key.FeetDown", "down"}, {"Key.FeetRight", "space"},
          {"Key.Jump", "right"}},
         "The arrow keys move the hands, W A S D the feet; hold Space.",
         "W, A, S, D move the hands, Up arrow, Left arrow, Down arrow, Space the feet; hold Right arrow."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh runtime for each case, so the bindings of one row do not carry over to the next.
        engine::Runtime rt;
        for (const auto& [key, value] : c.settings)
            rt.settings().SetString(key, value);
        // The bindings come straight from the store, so no steering is needed. In the swapped row
        // the feet's list ends in Space; a second pass over the result would take that for the
        // jump key and turn it into Right arrow.
        EXPECT_EQ(topout::KeyBindings::FromSettings(rt.settings()).NameKeys(c.text), c.shown);
    }
}

} // namespace
} // namespace input_test
