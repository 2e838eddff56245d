/*
 * Drives the jump indicator over a small route and checks the arrow animation, the lit holds and
 * the journalled log lines against each other. A test sets the charge on the shared move data and
 * steps a frame; the indicator then scrubs its arrows to the charge, works out the cells in reach
 * of the hands, and the hold highlights follow. SetUp wires these parts to the same move, position
 * and grid data, so a change made by a test reaches them all. Hiding is delayed, so several tests
 * step frames on both sides of that delay.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/animation/jump/JumpLander.h"
#include "game/animation/jump/JumpUI.h"
#include "game/feedback/HoldOverlay.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/feedback/HoldOverlaySprite.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/feedback/RendererFeature.h"
#include "scenes/JumpDisplay.h"
#include "tests/engine/ui/UiRasterKit.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace topout {
namespace {

using engine::Vector2;
using engine::Vector3;
using climb_test::Journal;

// The hands at (4, 3) in the rest stance. A jump of 2 reaches (6, 3) and (4, 5) but not the bare
// (2, 3); a jump of 3 reaches (7, 3), (1, 3) and (4, 6).
//
//   y=6  . . . . 3 . . .
//   y=5  . . . . 2 . . .
//   y=4  . . . . . . . .
//   y=3  . 2 . . 3 . 2 4
//   y=2  . . . . 4 . . .
//   y=1  . . . . 7 . . .
class JumpUITest : public climb_test::ClimbWorld {
protected:
    // Can be initialised from rt because the base class, and rt with it, is built before the
    // members here. The overlay sprites and the selection UI share this one asset.
    RendererFeature& feature = rt.Asset<RendererFeature>("holdFeature");
    HoldSelectionUI* holdUI = nullptr;
    HoldOverlayManager* overlays = nullptr;
    JumpUI* jump = nullptr;
    engine::Animator* anim = nullptr;

    void SetUp() override {
        ClimbWorld::SetUp();
        Load(climb_test::MakeRoute({". . . . 3 . . .", ". . . . 2 . . .", ". . . . . . . .", ". 2 . . 3 . 2 4",
                                    ". . . . 4 . . .", ". . . . 7 . . .", ". . . . . . . ."}));
        engine::Runtime::Batch batch(rt);
        engine::GameObject& feedback = rt.CreateObject("HoldSelection");
        overlays = &rt.CreateObject("Overlays").AddComponent<HoldOverlayManager>();
        overlays->grid = &grid;
        // Builds an overlay object in whichever runtime it is handed. It captures the fixture by
        // pointer, so it must not be called once the fixture is gone.
        overlays->overlayTemplate = [this](engine::Runtime& r) {
            engine::GameObject& copy = r.CreateObject("Overlay");
            copy.AddComponent<HoldOverlaySprite>().feature = &feature;
            copy.AddComponent<HoldOverlay>().sizeSteps.assign(7, 0.5f);
            return &copy;
        };
        holdUI = &feedback.AddComponent<HoldSelectionUI>();
        holdUI->positions = &pos;
        holdUI->overlayManager = overlays;
        holdUI->move = &move;
        holdUI->grid = &grid;
        holdUI->rendererFeature = &feature;
        // Comes after holdUI is wired, since the display takes it as an argument. The Animator is
        // read from the object that carries the JumpUI, so the tests watch the one it scrubs.
        jump = &scenes::BuildJumpDisplay(rt, feedback, move, pos, grid, holdUI);
        anim = jump->gameObject().GetComponent<engine::Animator>();
        Place({4, 3, 0}, {4, 2, 0});
    }

    // Charges derived from the thresholds, so the tests survive retuning as long as 0 < step 1 <
    // step 2. Were the steps 0.4 and 0.8, the three helpers would give 0.2, 0.6 and 0.9.
    float Below1() const { return move.jumpThresholdStep1 * 0.5f; }
    float Between() const { return (move.jumpThresholdStep1 + move.jumpThresholdStep2) * 0.5f; }
    float Above2() const { return move.jumpThresholdStep2 + 0.1f; }

    // What the development pointer does while the jump button is held: set the charge, one frame.
    void Charge(float t) {
        move.SetJumpTimer(t);
        Frame();
    }
    void Run(double seconds) {
        // The small allowance stops rounding in the summed sixtieths from adding a frame:
        // Run(0.05) gives 3 frames and Run(0.1) gives 6.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            Frame();
    }

    // Empty slots are skipped and the cells sorted by x, then y, so expectations need not know the
    // slot order: (4, 5) comes before (6, 3).
    std::vector<Vector2> Highlighted() const {
        std::vector<Vector2> cells;
        for (const auto& o : overlays->activeOverlays)
            if (o) cells.push_back(o->pos);
        std::sort(cells.begin(), cells.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        return cells;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), "log:" + line)); }
};

TEST_F(JumpUITest, EachThresholdHighlightsTheClimbableHoldsAJumpOfThatSizeReaches) {
    Charge(Below1());
    EXPECT_EQ(Count("startAnim"), 1);
    EXPECT_TRUE(jump->isAnimating);
    EXPECT_EQ(anim->CurrentState(), "JumpArrowsOut");
    EXPECT_FLOAT_EQ(anim->speed, 0) << "scrubbed by the charge";
    EXPECT_TRUE(Highlighted().empty());

    Charge(Between());
    EXPECT_EQ(move.jumpSize, 2);
    // From (4, 3) the order is 4+2, 4-2, then 3+2. The cell two below, (4, 1), is not bare either,
    // yet it is not among the targets.
    EXPECT_EQ(jump->positionsInReach, (std::vector<Vector3>{{6, 3, 0}, {4, 5, 0}})) << "right, left, up; (2, 3) is bare";
    EXPECT_EQ(Highlighted(), (std::vector<Vector2>{{4, 5}, {6, 3}}));
    // At speed 0 the clip does not advance by itself; its position is the charge value, so the two
    // are equal and not merely proportional.
    EXPECT_NEAR(anim->NormalizedTime(), Between(), 1e-5f) << "the arrows follow the charge";

    Charge(Above2());
    // The same directions at size 3: 4+3, 4-3 and 3+3. The list is replaced, not added to, or (6,
    // 3) and (4, 5) would still be in it.
    EXPECT_EQ(jump->positionsInReach, (std::vector<Vector3>{{7, 3, 0}, {1, 3, 0}, {4, 6, 0}}));
    EXPECT_EQ(Highlighted(), (std::vector<Vector2>{{1, 3}, {4, 6}, {7, 3}})) << "the size-2 targets are gone";
    EXPECT_EQ(Count("startAnim"), 1);

    // The charge is spent: the targets go at once, the arrows stay until the hide.
    Charge(0);
    EXPECT_TRUE(jump->positionsInReach.empty());
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(JumpUITest, WhileMovingAChargeStartsNoArrowsButStillUpdatesTheTargets) {
    move.isMoving = true;
    Charge(Below1());
    Charge(Between());
    EXPECT_EQ(Count("startAnim"), 0);
    EXPECT_FALSE(jump->isAnimating);
    EXPECT_EQ(Highlighted(), (std::vector<Vector2>{{4, 5}, {6, 3}}));
}

TEST_F(JumpUITest, WithoutCanMoveNothingChangesEvenWhenTheChargeIsReset) {
    Charge(Below1());
    Charge(Between());
    move.Block(topout::MoveBlock::Falling);
    // The charge is zero from here on, but the indicator does not act on it while blocked. The 0.2
    // seconds outlast the hide delay of a tenth, so a hide that had started would show.
    Charge(0);
    Run(0.2);
    EXPECT_EQ(Highlighted(), (std::vector<Vector2>{{4, 5}, {6, 3}}));
    EXPECT_EQ(jump->currentJumpSize, 2);
    EXPECT_NEAR(anim->NormalizedTime(), Between(), 1e-5f);

    move.Unblock(topout::MoveBlock::Falling);
    Frame();
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(JumpUITest, AMenuTransitionToAnyPageButTheGameHidesTheIndicatorAfterATenthOfASecond) {
    const struct {
        const char* section;
        bool hides;
    } cases[] = {{"GAME", false}, {"LOCATION_MENU", true}, {"SUCCESS_MENU", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        Place({4, 3, 0}, {4, 2, 0});
        Charge(Below1());
        Charge(Between());
        ASSERT_TRUE(jump->isAnimating);
        // Drops the entries left by the charging and by earlier cases, so the counts below belong
        // to this transition.
        journal.clear();
        EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, c.section);
        EXPECT_EQ(Count(std::string("jumpui") + c.section), 1);
        // Three frames fall short of the tenth of a second; the six after them bring the total to
        // 0.15, past it.
        Run(0.05);
        EXPECT_EQ(Count("StopAnim"), 0) << "not at once";
        Run(0.1);
        EXPECT_EQ(Count("StopAnim"), c.hides ? 1 : 0);
        EXPECT_EQ(jump->isAnimating, !c.hides);
        if (c.hides) {
            EXPECT_EQ(anim->CurrentState(), "FadeOut");
            // Scrubbing held the speed at 0, and a fade left at that speed would stand still, so
            // hiding has to restore it.
            EXPECT_FLOAT_EQ(anim->speed, 1);
            EXPECT_FLOAT_EQ(move.JumpTimer(), 0);
            EXPECT_EQ(move.jumpSize, 1) << "the charge setter resets the size in the rest stance";
        } else {
            EXPECT_EQ(anim->CurrentState(), "JumpArrowsOut");
            EXPECT_GT(move.JumpTimer(), 0);
        }
        // Done with this case: the charge spent and the arrows hidden.
        jump->OnHideUI();
        Run(0.2);
    }
}

// Drawn at the hands through the main camera: the right arrow moves out with the charge and
// the fade takes it away.
TEST_F(JumpUITest, TheArrowsSpreadFromTheHandsWithTheChargeAndFadeOutWhenHidden) {
    constexpr Vector2 kScreen{400, 400};
    {
        engine::Runtime::Batch batch(rt);
        engine::GameObject& eye = rt.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().localPosition = {4, 3, -10};
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 2;  // 100 pixels a cell
    }
    engine::Renderer& renderer = rt.EnableDrawing();
    renderer.backdropTop = renderer.backdropBottom = {0, 0, 0, 1};
    // Brightness along the row of the hands, right of them, by distance in cells.
    auto brightestRight = [&] {
        const ui_test::Pixels shot = ui_test::DrawFrame(renderer, rt, kScreen);
        float best = 0, at = 0;
        // The strict comparison keeps the leftmost of equally bright pixels. Pixel 250 gives (250
        // - 200) / 100 = 0.5 cells.
        for (int x = 200; x < 400; ++x)
            if (shot.At(x, 200).r > best) best = shot.At(x, 200).r, at = static_cast<float>(x - 200) / 100;
        return std::pair{best, at};
    };
    EXPECT_LT(brightestRight().first, 0.1f) << "nothing before a charge";
    Charge(0.1f);  // the arrows start at no spread
    Charge(0.1f);
    const auto [nearLight, nearAt] = brightestRight();
    Charge(0.9f);
    const auto [farLight, farAt] = brightestRight();
    EXPECT_GT(nearLight, 0.8f);
    EXPECT_GT(farLight, 0.8f);
    EXPECT_GT(farAt, nearAt + 0.4f) << "near " << nearAt << " far " << farAt;

    jump->OnHideUI();
    Run(0.5);
    EXPECT_LT(brightestRight().first, 0.1f);
}

// A held jump (Space, the jump button) asks for two cells at once and charges alongside: the
// arrows start all the same, the lit targets are signalled while the climber stands, and letting
// go hides the arrows without a cancel.
TEST_F(JumpUITest, AHeldJumpStartsTheArrowsSignalsItsTargetsAndHidesWhenLetGo) {
    GameEvent& charged = rt.Asset<GameEvent>("JumpCharged");
    jump->chargedEvent = &charged;
    int signals = 0;
    {
        engine::Runtime::Batch batch(rt);
        Answer(rt.CreateObject("ChargedListener"), charged, [&signals] { ++signals; });
    }
    move.SetJumpTimer(Below1());
    // Written after the timer because the setter can itself reset jumpSize; the other way round
    // the 2 could be lost.
    move.jumpSize = 2;
    Frame();
    EXPECT_EQ(Count("startAnim"), 1);
    // The charge is still below the first threshold, so the lit holds follow jumpSize and not the
    // timer.
    EXPECT_EQ(Highlighted(), (std::vector<Vector2>{{4, 5}, {6, 3}}));
    EXPECT_EQ(signals, 1);
    Frame();
    EXPECT_EQ(signals, 1) << "once for each size reached";

    move.SetJumpTimer(0);
    Run(0.05);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Count("StopAnim"), 0);
    Run(0.1);
    EXPECT_EQ(Count("StopAnim"), 1);
    EXPECT_FALSE(jump->isAnimating);
    EXPECT_EQ(anim->CurrentState(), "FadeOut");

    // Lit during a move: the targets follow, no signal.
    move.isMoving = true;
    Charge(Between());
    EXPECT_EQ(signals, 1);
}

TEST_F(JumpUITest, TheLanderPlaysTheLandingSound) {
    auto& lander = rt.CreateObject("Climber").AddComponent<JumpLander>();
    Follow({EventManager::PLAY_SOUND});
    // Both callbacks run, but the journal must hold a single entry: one landing may not sound
    // twice.
    lander.OnLandAnimation();
    lander.OnLandCatch();
    EXPECT_EQ(Take(), (Journal{"bus:SOUND:JUMPLAND"}));
}

} // namespace
} // namespace topout
