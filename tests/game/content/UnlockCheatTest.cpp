/*
 * Presses a hidden button in different rhythms and checks when that unlocks all areas. Press
 * simulates the presses with game time in between, and the outcome is read from the player's
 * progress, the reset button and the log.
 */
#include "game/content/UnlockCheat.h"
#include "tests/game/content/ContentWorld.h"

namespace topout {
namespace {

using content_test::ContentWorld;

// IslandSpikes asks for 6 points, which nobody has after a reset. If it is open all the same, the
// cheat opened it.
constexpr const char* kCatalogue = R"({
  "routes": [{"routeID": "a", "sceneID": "Alpine", "moveGoals": [3, 2, 1]},
             {"routeID": "b", "sceneID": "IslandSpikes", "moveGoals": [3, 2, 1]}],
  "areas": [{"sceneID": "Alpine", "unlockPoints": 0}, {"sceneID": "IslandSpikes", "unlockPoints": 6}]
})";

class UnlockCheatTest : public ContentWorld {
protected:
    UnlockCheat* cheat = nullptr;
    engine::GameObject* resetButton = nullptr;

    void SetUp() override {
        Start(kCatalogue);
        resetButton = &rt->CreateObject("ResetButton");
        resetButton->SetActive(false);
        cheat = &rt->CreateObject("Cheat").AddComponent<UnlockCheat>();
        cheat->resetButton = resetButton;
        // One frame lets the new component start before it is pressed.
        Frame();
    }

    // `presses` presses `gap` seconds apart, then after `lastGap` seconds one more.
    void Press(int presses, double gap, double lastGap) {
        // Waits lie between presses, not before the first. Press(10, 0.9, 0.9) makes eleven
        // presses with ten pauses.
        for (int i = 0; i < presses; ++i) {
            if (i > 0) Wait(gap);
            cheat->OnPress();
        }
        Wait(lastGap);
        cheat->OnPress();
    }
    // Adding 0.5 before the cut rounds to the nearest frame at 60 per second, so 1.2 s becomes 72
    // frames.
    void Wait(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(UnlockCheatTest, ElevenQuickPressesUnlockEverything) {
    struct Case {
        int pressesBeforeLast;
        double gap, lastGap;
        bool unlocks;
        const char* why;
    };
    const Case cases[] = {
        {10, 0.9, 0.9, true, "eleven presses under a second apart"},
        {9, 0.5, 0.5, false, "ten presses"},
        {10, 0.5, 1.2, false, "a pause of more than a second before the last"},
        {10, 1.2, 0.5, false, "a pause between every press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Takes back the unlock of the case before, or a later case would find the area open
        // already.
        ProgressManager::Reset();
        resetButton->SetActive(false);
        Wait(2); // lets an earlier count lapse
        log.sink.Clear();
        Press(c.pressesBeforeLast, c.gap, c.lastGap);
        EXPECT_EQ(log.sink.Count("Press"), c.pressesBeforeLast + 1);
        EXPECT_EQ(log.sink.Contains("Unlock"), c.unlocks);
        EXPECT_EQ(resetButton->activeSelf(), c.unlocks);
        EXPECT_EQ(progress().IsAreaUnlocked("IslandSpikes"), c.unlocks);
        if (c.unlocks) {
            EXPECT_EQ(cheat->counter, 0) << "the count starts again after an unlock";
        }
    }
}

TEST_F(UnlockCheatTest, TheTimerRunsOnScaledTime) {
    // At time scale 0 the pauses of 2 s count as none, so the eleven presses still belong
    // together.
    rt->SetTimeScale(0);
    Press(10, 2.0, 2.0); // long real pauses, but no game time passes
    EXPECT_TRUE(resetButton->activeSelf());
}

} // namespace
} // namespace topout
