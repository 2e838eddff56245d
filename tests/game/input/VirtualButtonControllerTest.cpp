/*
 * Tests the on-screen buttons from the press to the climbing command. Each button carries an id
 * and a pointer to the panel's controller; an accepted press shows up in the rig's journal after
 * the next step. The stored setting and the route events decide whether the panel is shown, so a
 * test switches it on through them before it expects a command. Time matters in two places: a
 * direction waits a while for a busy climber, and a jump request lingers after its button is let
 * go.
 */
#include "game/input/VirtualButtonController.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/ContentManager.h"
#include "game/content/ProgressManager.h"
#include "game/input/KeyboardController.h"
#include "game/input/VB_Button.h"
#include "tests/game/input/InputRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_test {
namespace {

using topout::EventManager;
using topout::InputBlock;
using topout::VirtualButtonController;

// The panel: a canvas group and the controller on "VirtualButtons", buttons "VB_0" to "VB_8"
// below it (0-3 feet, 4-7 hands, in left, up, right, down order; 8 the jump).
class ButtonRig : public InputRig {
public:
    engine::CanvasGroup* group = nullptr;
    VirtualButtonController* panel = nullptr;
    std::vector<engine::Button*> buttons;

    ButtonRig() {
        // Lasts until the constructor returns, so it covers the wiring of the controller and its
        // buttons as well as their creation.
        engine::Runtime::Batch batch(rt);
        engine::GameObject& object = rt.CreateObject("VirtualButtons");
        group = &object.AddComponent<engine::CanvasGroup>();
        panel = &object.AddComponent<VirtualButtonController>();
        panel->steering = steering;
        panel->vbPanel = &object;
        // The bound is inclusive because the jump button has the last id. Ids and positions in the
        // vector agree, which ButtonOf relies on, and back() is the jump button.
        for (int id = 0; id <= VirtualButtonController::kJumpButton; ++id) {
            engine::GameObject& b = rt.CreateObject("VB_" + std::to_string(id));
            b.SetParent(&object);
            buttons.push_back(&b.AddComponent<engine::Button>());
            auto& vb = b.AddComponent<topout::VB_Button>();
            vb.vbController = panel;
            vb.buttonID = id;
        }
        panel->jumpButton = &buttons.back()->gameObject();
    }

    // An id without a button makes at() throw instead of reading past the end; a negative id
    // becomes a huge index and throws as well.
    engine::Button& ButtonOf(int id) { return *buttons.at(static_cast<size_t>(id)); }
    void Press(int id) { ButtonOf(id).Press(); }
    // The progress keeper and a catalogue holding only "IslandSpikes"; no stars are recorded, so
    // the area is open exactly when it asks for none.
    void AddProgress(int islandSpikesUnlockPoints) {
        // Call this before SwitchOn: the route start is what decides whether the jump button
        // shows, and it needs the area's unlock points by then.
        engine::GameObject& managers = rt.CreateObject("Managers");
        auto& content = managers.AddComponent<topout::ContentManager>();
        managers.AddComponent<topout::ProgressManager>();
        Step();
        content.routeMetadata.areas = {{"IslandSpikes", "Island Spikes", islandSpikesUnlockPoints}};
    }
    void SwitchOn() {
        // Written before the event, because the route start reads the setting to decide whether
        // the panel is on.
        rt.settings().SetString("VirtualButtons", "True");
        EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "route");
    }
};

// The hands' ids begin at 4 and up is the second direction, so hands up is 4 + 1 = 5.
constexpr int kHandsUp = 5;
constexpr int kFeetLeft = 0;
constexpr int kJump = VirtualButtonController::kJumpButton;

TEST(VirtualButtonControllerTest, RouteStartShowsThePanelOnlyForTheSettingTrue) {
    for (const char* setting : {"True", "true", "False", ""}) {
        SCOPED_TRACE(setting);
        ButtonRig rig;
        rig.rt.settings().SetString("VirtualButtons", setting);
        EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "route");
        // Compared by exact spelling, so "true" counts as off.
        const bool on = std::string(setting) == "True";
        EXPECT_EQ(rig.panel->virtualButtonsActive, on);
        // The three group values change together. An invisible group that still blocked rays would
        // go on catching touches meant for the wall.
        EXPECT_EQ(rig.group->alpha, on ? 1.0f : 0.0f);
        EXPECT_EQ(rig.group->interactable, on);
        EXPECT_EQ(rig.group->blocksRaycasts, on);

        // Pressed directly, whatever the panel looks like: a panel that is off must drop the press
        // and not just be invisible.
        rig.Press(kHandsUp);
        rig.Step();
        EXPECT_EQ(rig.CountCommands(), on ? 1 : 0);
    }
}

TEST(VirtualButtonControllerTest, JumpButtonShowsOnceIslandSpikesIsUnlocked) {
    struct Case {
        int unlockPoints;
        bool shown;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.unlockPoints);
        ButtonRig rig;
        rig.AddProgress(c.unlockPoints);
        rig.SwitchOn();
        // The object exists in both cases. Find passes over it while it is switched off, which is
        // how the test tells shown from hidden.
        EXPECT_EQ(rig.rt.Find("VB_8") != nullptr, c.shown);
    }
}

TEST(VirtualButtonControllerTest, ToggleStoresTheSettingAndLeavesTheJumpButtonAlone) {
    ButtonRig rig;
    // Switched off by hand first, so a toggle that also turned the jump button on would be caught.
    // Only the route start decides about that button.
    rig.panel->jumpButton->SetActive(false);
    EventManager::TriggerEvent(EventManager::VIRTUAL_BUTTONS_TOGGLE, true);
    // The bool is stored in the very spelling that the route start compares with, so the choice
    // holds for the next route.
    EXPECT_EQ(rig.rt.settings().GetString("VirtualButtons"), "True");
    EXPECT_TRUE(rig.panel->virtualButtonsActive);
    EXPECT_EQ(rig.group->alpha, 1.0f);
    EXPECT_FALSE(rig.panel->jumpButton->activeSelf());

    EventManager::TriggerEvent(EventManager::VIRTUAL_BUTTONS_TOGGLE, false);
    EXPECT_EQ(rig.rt.settings().GetString("VirtualButtons"), "False");
    EXPECT_FALSE(rig.panel->virtualButtonsActive);
    EXPECT_FALSE(rig.group->blocksRaycasts);
}

TEST(VirtualButtonControllerTest, DirectionsActOnPressAndWaitUpToHalfASecondForTheClimber) {
    struct Case {
        int busyFrames;
        int commands;
    };
    for (const Case c : {Case{0, 1}, Case{20, 1}, Case{40, 0}}) {
        SCOPED_TRACE(c.busyFrames);
        ButtonRig rig;
        rig.SwitchOn();
        // With 0 busy frames the climber is free and the first step sends the command. Of the
        // others, 20 frames fit into the half second and 40 do not.
        rig.moveData.isMoving = c.busyFrames > 0;
        // Only the down half of a press: the command has to come without waiting for the release.
        rig.ButtonOf(kFeetLeft).PointerDown();
        rig.Steps(c.busyFrames);
        rig.moveData.isMoving = false;
        rig.Step();
        EXPECT_EQ(rig.CountCommands(), c.commands);
        if (c.commands) {
            EXPECT_EQ(rig.journal.front(), "move feet (-1.0, 0.0, 0.0) j1");
        }
        // Letting go of a direction button sends nothing more.
        rig.ButtonOf(kFeetLeft).PointerUp();
        rig.Step();
        EXPECT_EQ(rig.CountCommands(), c.commands);
    }
}

TEST(VirtualButtonControllerTest, JumpRequestOutlivesTheJumpButtonByAFifthOfASecond) {
    struct Case {
        bool canJump;
        int framesAfterRelease; // -1: pressed while the jump button is still held
        int jumpSize;
    };
    // Before jumps open the button still asks for a jump: the move controller says when they open.
    const Case cases[] = {{true, -1, 2}, {true, 6, 2}, {true, 18, 1}, {false, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.canJump) + " " + std::to_string(c.framesAfterRelease));
        ButtonRig rig;
        // No points are asked for, so the area is open and the jump button is there to be pressed.
        rig.AddProgress(0);
        rig.SwitchOn();
        rig.moveData.canJump = c.canJump;
        rig.ButtonOf(kJump).PointerDown();
        rig.Step();
        if (c.framesAfterRelease >= 0) {
            rig.ButtonOf(kJump).PointerUp();
            rig.Steps(c.framesAfterRelease);
        }
        rig.Press(kHandsUp);
        rig.Step();
        // Exactly one command shows that the jump button sends none of its own; it only changes
        // the size of the direction pressed after it.
        ASSERT_EQ(rig.CountCommands(), 1);
        EXPECT_EQ(rig.journal.front(), "move hands (0.0, 1.0, 0.0) j" + std::to_string(c.jumpSize));
    }
}

// A lesson showing the feet still passes the hands' buttons on, for the move controller to
// refuse; a lesson holding everything back takes nothing.
TEST(VirtualButtonControllerTest, ALessonOfOneBodyPartPassesBothOnAndABlockOfAllNone) {
    ButtonRig rig;
    rig.SwitchOn();
    rig.steering->BlockInput(InputBlock::Hands);
    rig.Press(kHandsUp);
    rig.Step();
    rig.Press(kFeetLeft);
    rig.Step();
    EXPECT_EQ(rig.Commands(),
              (std::vector<std::string>{"move hands (0.0, 1.0, 0.0) j1", "move feet (-1.0, 0.0, 0.0) j1"}));

    // Takes the place of the block on the hands. The two earlier commands stay in the journal, so
    // an unchanged count of 2 means this press was dropped.
    rig.steering->BlockInput(InputBlock::All);
    rig.Press(kFeetLeft);
    rig.Step();
    EXPECT_EQ(rig.CountCommands(), 2);
}

TEST(VirtualButtonControllerTest, PressesArePausedInTheVistaAndWhileTheClimberCannotMove) {
    ButtonRig rig;
    rig.SwitchOn();
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Pause);
    rig.Press(kHandsUp);
    rig.Step();
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, topout::PauseChange::Resume);
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, true);
    rig.Press(kHandsUp);
    rig.Step();
    EventManager::TriggerEvent(EventManager::TOGGLE_VISTA_VIEW, false);
    // A block is not the same as being busy: a press made while the climber is only moving waits
    // for it, but one made during a block is thrown away.
    rig.moveData.Block(topout::MoveBlock::Falling);
    rig.Press(kHandsUp);
    rig.Step();
    rig.moveData.Unblock(topout::MoveBlock::Falling);
    // Nothing stands in the way any more, and only a few frames have passed since the last press,
    // so a press that had been held would come out here.
    rig.Step();
    EXPECT_EQ(rig.CountCommands(), 0);

    rig.Press(kHandsUp);
    rig.Step();
    EXPECT_EQ(rig.CountCommands(), 1);
}

TEST(VirtualButtonControllerTest, RouteCompleteHidesThePanelUntilTheNextRouteStart) {
    ButtonRig rig;
    rig.SwitchOn();
    EventManager::TriggerEvent(EventManager::ROUTE_COMPLETE, "route");
    EXPECT_EQ(rig.group->alpha, 0.0f);
    EXPECT_FALSE(rig.group->interactable);
    EXPECT_FALSE(rig.group->blocksRaycasts);
    // Hidden but still active: this flag says that the buttons are chosen, not that the panel is
    // on screen or takes presses. Code that needs to know whether presses count cannot go by it
    // alone.
    EXPECT_TRUE(rig.panel->virtualButtonsActive);
    rig.Press(kHandsUp);
    rig.Step();
    EXPECT_EQ(rig.CountCommands(), 0);

    // The setting is not written again; the route start alone brings the panel back and lets
    // presses through.
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "next");
    EXPECT_EQ(rig.group->alpha, 1.0f);
    rig.Press(kHandsUp);
    rig.Step();
    EXPECT_EQ(rig.CountCommands(), 1);
}

TEST(VirtualButtonControllerTest, OnADesktopButtonsAndKeysBothSteer) {
    ButtonRig rig;
    rig.AddDevice<topout::KeyboardController>("Keys");
    rig.SwitchOn();
    rig.Press(kFeetLeft);
    rig.Step();
    // The key goes down and up in frames of their own, and only the press adds a command. The
    // journal therefore holds one line for each device, in the order they were used.
    rig.Step([](engine::Input& in) { in.SetKey(engine::Key::Up, true); });
    rig.Step([](engine::Input& in) { in.SetKey(engine::Key::Up, false); });
    EXPECT_EQ(rig.Commands(),
              (std::vector<std::string>{"move feet (-1.0, 0.0, 0.0) j1", "move hands (0.0, 1.0, 0.0) j1"}));
}

} // namespace
} // namespace input_test
