/*
 * Runs the hold and lock feedback on top of the climbing tests' world. A command goes to the move
 * controller, which raises an animation, reach or lock event; the selection UI answers by moving
 * overlays between the active list and the pool, or by blinking a colour or a lock marker. The
 * tests step frames and sample colours, alpha and active objects along the way. The final test
 * uses a lock switcher alone.
 */
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EventManager.h"
#include "game/feedback/HoldOverlay.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/feedback/HoldOverlaySprite.h"
#include "game/feedback/HoldSelectionUI.h"
#include "game/feedback/LockSelectionUI.h"
#include "game/feedback/LockSpriteGraphic.h"
#include "game/feedback/LockSwitcher.h"
#include "game/feedback/RendererFeature.h"
#include "tests/game/climbing/ClimbWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace topout {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color kHighlight{1, 1, 1, 1};
// Red is 1 here and in the highlight, so a blink between the two shows in green and blue only.
const Color kWarning{1, 0.23f, 0.19f, 1};
// Hold code n takes entry n - 1: code 4 is drawn at 0.7 and code 3 at 0.6.
const float kSizeSteps[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// The move controller of the climbing tests with the hold feedback answering its channels.
//
//   y=5  . . 3 . .
//   y=4  . . 4 2 .
//   y=3  . 1 3 5 .      (3, 3) is locked on its left side
//   y=2  . . 2 . .
//   y=1  . . 7 . .
//   y=0  . . . . .
class HoldFeedbackTest : public climb_test::ClimbWorld {
protected:
    RendererFeature& feature = rt.Asset<RendererFeature>("holdFeature");
    HoldSelectionUI* ui = nullptr;
    HoldOverlayManager* overlays = nullptr;
    LockSelectionUI* locks = nullptr;
    int copiesMade = 0;

    void SetUp() override {
        // The base class builds the climber and the grid that the feedback is wired to, so it has
        // to run first.
        ClimbWorld::SetUp();
        Load(climb_test::MakeRoute(
            {". . 3 . .", ". . 4 2 .", ". 1 3 5 .", ". . 2 . .", ". . 7 . .", ". . . . ."},
            {{3, 3, "1000"}}));
        engine::Runtime::Batch batch(rt);
        engine::GameObject& root = rt.CreateObject("HoldSelection");
        overlays = &rt.CreateObject("Overlays").AddComponent<HoldOverlayManager>();
        overlays->gameObject().SetParent(&root);
        overlays->grid = &grid;
        // Called when an overlay is needed and the pool has none left, so `copiesMade` tells how
        // often the pool fell short.
        overlays->overlayTemplate = [this](engine::Runtime& r) {
            ++copiesMade;
            engine::GameObject& copy = r.CreateObject("Overlay");
            copy.AddComponent<HoldOverlaySprite>().feature = &feature;
            copy.AddComponent<HoldOverlay>().sizeSteps.assign(std::begin(kSizeSteps), std::end(kSizeSteps));
            return &copy;
        };
        engine::GameObject& lockObject = rt.CreateObject("Locks");
        locks = &lockObject.AddComponent<LockSelectionUI>();
        // Five sets of four sides make twenty markers, all inactive at first. Their names carry
        // set and side, which is how a test tells which one is blinking.
        for (int set = 1; set <= 5; ++set)
            for (int side = 0; side < 4; ++side) {
                engine::GameObject& sprite =
                    rt.CreateObject("set" + std::to_string(set) + "side" + std::to_string(side));
                sprite.SetParent(&lockObject);
                auto& graphic = sprite.AddComponent<LockSpriteGraphic>();
                graphic.color = {1, 0, 0, 1};
                sprite.SetActive(false);
                locks->SetFor(set)[static_cast<size_t>(side)] = &graphic;
            }
        ui = &root.AddComponent<HoldSelectionUI>();
        ui->positions = &pos;
        ui->overlayManager = overlays;
        ui->move = &move;
        ui->highlightColor = kHighlight;
        ui->warningCol = kWarning;
        ui->grid = &grid;
        ui->lockUI = locks;
        ui->rendererFeature = &feature;
        // Ties the move controller's channels to the UI, so a command given in a test reaches the
        // feedback without a direct call.
        Answer(root, beginAnimation, [this] { ui->OnMove(); });
        Answer(root, flashHoldRed, [this] { ui->OnFlashRed(); });
        Answer(root, flashLock, [this] { ui->OnTriggerLock(); });
    }

    // The climber on its holds, both marked.
    void Settle(Vector3 hands, Vector3 feet) {
        Place(hands, feet);
        ui->StartHighlight(hands);
        ui->StartHighlight(feet);
        // Forty frames are longer than the fade-in, so a test begins with both overlays fully
        // shown.
        Frames(40);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // The overlay marking a cell among the active ones, or nothing.
    HoldOverlay* ActiveAt(Vector2 cell) const {
        // An entry may be empty, so it is checked before its cell is read.
        for (const auto& o : overlays->activeOverlays)
            if (o && o->pos == cell) return o.Get();
        return nullptr;
    }
    // A renderer that is switched off shows nothing, whatever alpha its colour still holds.
    static float Alpha(const HoldOverlay* o) { return o->sr->enabled() ? o->sr->color.a : 0; }
    std::vector<std::string> BlinkingSprites() const {
        std::vector<std::string> names;
        for (engine::Transform* child : locks->transform().children())
            if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name);
        return names;
    }
};

TEST_F(HoldFeedbackTest, AHandMoveFadesTheOldHoldOutAndTheNewOneIn) {
    Settle({2, 3, 0}, {2, 2, 0});
    // Kept as a pointer because the overlay leaves the active list as soon as the hand moves,
    // while it is still fading out.
    HoldOverlay* left = ActiveAt({2, 3});
    ASSERT_NE(left, nullptr);
    Command(topout::MoveData::kHands, Vector3::Up());
    Frame();
    HoldOverlay* arrived = ActiveAt({2, 4});
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(ActiveAt({2, 3}), nullptr);
    // Sized by the large hold at (2, 4), a touch above its cell.
    EXPECT_FLOAT_EQ(arrived->transform().localScale.x, kSizeSteps[3]);
    EXPECT_EQ(arrived->transform().position(), (Vector3{2, 4.04f, -0.02f}));

    // Seven frames after the move both overlays are partly shown, so the two fades overlap instead
    // of running one after the other.
    Frames(6);
    EXPECT_GT(Alpha(left), 0.3f);
    EXPECT_LT(Alpha(left), 0.9f);
    EXPECT_GT(Alpha(arrived), 0.1f);
    EXPECT_LT(Alpha(arrived), 0.8f);
    // The fades step for 30 frames a second: at 60 the new overlay is full well before 0.5 s.
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(arrived), 1);
    Frames(20);
    EXPECT_FALSE(left->sr->enabled());
    EXPECT_FLOAT_EQ(Alpha(ActiveAt({2, 2})), 1) << "the feet's overlay stays";
    // One for the feet and one for the hands; the faded overlay no longer counts.
    EXPECT_EQ(overlays->activeOverlays.size(), 2u);
}

TEST_F(HoldFeedbackTest, AJumpMovesBothOverlays) {
    move.canJump = true;
    Settle({2, 3, 0}, {2, 2, 0});
    // A jump of two rows takes the hands from row 3 to row 5 and brings the feet from row 2 to row
    // 4.
    Command(topout::MoveData::kHands, Vector3::Up(), 2);
    Frame();
    ASSERT_TRUE(move.isJump);
    EXPECT_EQ(ActiveAt({2, 2}), nullptr);
    EXPECT_EQ(ActiveAt({2, 3}), nullptr);
    ASSERT_NE(ActiveAt({2, 4}), nullptr);
    ASSERT_NE(ActiveAt({2, 5}), nullptr);
    EXPECT_FLOAT_EQ(ActiveAt({2, 5})->transform().localScale.x, kSizeSteps[2]);
    // Both old overlays have gone back to the pool, so the two new ones were not made from them.
    EXPECT_EQ(overlays->overlayPool.size(), 2u);
}

// A blink seen frame by frame, as the share of its colour shown: it eases in from nothing to
// full over `framesEachWay` frames and out again over as many, without a jump on the way.
void ExpectSmoothBlink(const std::vector<float>& shares, int framesEachWay, const char* what) {
    ASSERT_EQ(shares.size(), static_cast<size_t>(2 * framesEachWay)) << what;
    // With six frames each way the fullest sample is index 5: samples 0 to 5 rise and 6 to 11
    // fall.
    const size_t peak = static_cast<size_t>(framesEachWay - 1);
    EXPECT_NEAR(shares[peak], 1, 1e-4f) << what << ": full at the middle";
    EXPECT_LT(shares.front(), 0.2f) << what << ": eases in";
    EXPECT_LT(shares.back(), 0.2f) << what << ": eases out";
    // The steepest step of the ease is half as steep again as an even one.
    const float steepest = 1.6f / static_cast<float>(framesEachWay);
    for (size_t i = 1; i < shares.size(); ++i) {
        const float step = shares[i] - shares[i - 1];
        // Strict comparisons, so a blink that stands still for a frame fails as well as one that
        // turns back early.
        EXPECT_TRUE(i <= peak ? step > 0 : step < 0) << what << " at frame " << i;
        // An ease of six frames may move by at most about 0.27 in one of them, which rules out a
        // sudden jump to the full colour.
        EXPECT_LE(std::fabs(step), steepest) << what << " at frame " << i;
    }
}

TEST_F(HoldFeedbackTest, AMoveOutOfReachBlinksTheOtherHoldSmoothlyAndLeavesItsColour) {
    Settle({2, 4, 0}, {2, 2, 0});
    HoldOverlay* feet = ActiveAt({2, 2});
    HoldOverlay* hands = ActiveAt({2, 4});
    // Turns the green channel into a share of the way to the warning colour: green runs from 1
    // down to 0.23, so 0.615 is half way.
    auto warned = [&] { return (kHighlight.g - feet->sr->color.g) / (kHighlight.g - kWarning.g); };
    // The hands would be on row 5 with the feet still on row 2. It is the hold left behind that
    // blinks, not the one being moved.
    Command(topout::MoveData::kHands, Vector3::Up());
    // 0.1 s towards the warning colour, 0.1 s back: six frames each way.
    std::vector<float> shares{warned()};
    for (int frame = 1; frame < 12; ++frame) {
        Frame();
        shares.push_back(warned());
        EXPECT_GT(feet->sr->color.r, 0.95f);
    }
    ExpectSmoothBlink(shares, 6, "reach warning");
    EXPECT_EQ(hands->sr->color, kHighlight);
    Frame();
    // An exact comparison: the blink must put back the very highlight colour and not something
    // close to it, or repeated warnings would drift.
    EXPECT_EQ(feet->sr->color, kHighlight);
    EXPECT_FLOAT_EQ(Alpha(feet), 1);

    // Moving the feet too far blinks the hands' hold.
    Command(topout::MoveData::kFeet, Vector3::Down());
    Frames(3);
    EXPECT_LT(hands->sr->color.g, 0.9f);
}

TEST_F(HoldFeedbackTest, ALockRefusalBlinksTheSideTheMoveCameFromSmoothly) {
    Settle({2, 3, 0}, {2, 2, 0});
    // Moving right from (2, 3) enters (3, 3) through its left side, the one that is locked.
    Command(topout::MoveData::kHands, Vector3::Right());
    EXPECT_EQ(locks->transform().position(), (Vector3{3, 3, 0}));
    // The save hold's set, its left-side marker.
    EXPECT_EQ(BlinkingSprites(), std::vector<std::string>{"set5side0"});
    LockSpriteGraphic* sprite = locks->saveLocks[0];
    // 0.3 s in and 0.3 s out: eighteen frames each way.
    std::vector<float> shares{sprite->color.a};
    for (int frame = 1; frame < 36; ++frame) {
        Frame();
        shares.push_back(sprite->color.a);
    }
    // One sample before the loop and 35 within it make the 36 that two halves of eighteen need.
    ExpectSmoothBlink(shares, 18, "lock warning");
    Frame();
    EXPECT_TRUE(BlinkingSprites().empty());
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST_F(HoldFeedbackTest, TheBlinkingSetAndSideFollowTheHoldAndTheDirection) {
    struct Case {
        int holdCode;
        Vector2 lockDir;
        const char* sprite;
    };
    // Codes 1 to 4 each have a set of their own, while 5, 6, 7 and 0 share the fifth. The sides
    // run left, up, right, down, and a diagonal matches none of them.
    const Case cases[] = {
        {1, {-1, 0}, "set1side0"}, {2, {0, 1}, "set2side1"},  {3, {1, 0}, "set3side2"},
        {4, {0, -1}, "set4side3"}, {5, {-1, 0}, "set5side0"}, {6, {0, 1}, "set5side1"},
        {7, {1, 0}, "set5side2"},  {0, {0, -1}, "set5side3"}, {3, {1, 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.holdCode) + (c.sprite ? c.sprite : " none"));
        locks->BlinkLock(c.lockDir, c.holdCode);
        const std::vector<std::string> expected =
            c.sprite ? std::vector<std::string>{c.sprite} : std::vector<std::string>{};
        EXPECT_EQ(BlinkingSprites(), expected);
        // A blink lasts 36 frames, so after 40 the markers are clear for the next case.
        Frames(40);
        EXPECT_TRUE(BlinkingSprites().empty());
    }
}

TEST_F(HoldFeedbackTest, OverlaysArePooledAndBareWallGetsNone) {
    Settle({2, 3, 0}, {2, 2, 0});
    EXPECT_EQ(copiesMade, 2);
    // (0, 0) is bare wall and (9, 9) lies outside the grid; neither may take an overlay or cause a
    // copy to be made.
    overlays->AddOverlayAtPosition({0, 0}, 0.5f, kHighlight, overlays->SizeStepAt({0, 0}));
    overlays->AddOverlayAtPosition({9, 9}, 0.5f, kHighlight, overlays->SizeStepAt({9, 9}));
    EXPECT_EQ(overlays->activeOverlays.size(), 2u);
    EXPECT_EQ(copiesMade, 2);

    overlays->DeactivateAll();
    EXPECT_EQ(overlays->overlayPool.size(), 2u);
    HoldOverlay* firstPooled = overlays->overlayPool.front().Get();
    EXPECT_FALSE(firstPooled->gameObject().activeSelf());
    EXPECT_FALSE(firstPooled->sr->enabled());
    ui->StartHighlight({2, 4, 0});
    EXPECT_EQ(ActiveAt({2, 4}), firstPooled) << "the first pooled overlay is used first";
    EXPECT_TRUE(firstPooled->gameObject().activeSelf());
    ui->StartHighlight({2, 5, 0});
    // The two pooled overlays are in use by now, so the third highlight needs a new copy.
    ui->StartHighlight({3, 4, 0});
    EXPECT_EQ(copiesMade, 3);
    EXPECT_TRUE(overlays->overlayPool.empty());
}

TEST_F(HoldFeedbackTest, ARestartMarksTheClimbersHoldsAgainAfterTheDelay) {
    Settle({2, 4, 0}, {2, 3, 0});
    // The climber is put on other holds than those marked, so the marks that return must come from
    // its current positions.
    pos.primaryPosition = {2, 3, 0};
    pos.secondaryPosition = {2, 2, 0};
    ui->OnRestart(0.5f);
    EXPECT_TRUE(overlays->activeOverlays.empty());
    // The delay of 0.5 s is 30 frames: nothing is marked after 20, and both holds are after 35.
    Frames(20);
    EXPECT_TRUE(overlays->activeOverlays.empty());
    Frames(15);
    EXPECT_NE(ActiveAt({2, 3}), nullptr);
    EXPECT_NE(ActiveAt({2, 2}), nullptr);
    EXPECT_EQ(overlays->activeOverlays.size(), 2u);

    // A climber already on the move is left unmarked.
    ui->OnRestart(0.1f);
    // Set after the restart was asked for, so the check for a moving climber must happen when the
    // delay ends and not when it begins.
    move.isMoving = true;
    Frames(20);
    EXPECT_TRUE(overlays->activeOverlays.empty());
}

TEST_F(HoldFeedbackTest, TheRouteEndFadesEverythingOut) {
    Settle({2, 3, 0}, {2, 2, 0});
    HoldOverlay* hands = ActiveAt({2, 3});
    ui->OnRouteEnd();
    EXPECT_TRUE(overlays->activeOverlays.empty());
    // Overlays are back in the pool at once although they are still fading, so being pooled does
    // not mean being invisible.
    EXPECT_EQ(overlays->overlayPool.size(), 2u);
    Frames(5);
    EXPECT_LT(Alpha(hands), 1);
    EXPECT_GT(Alpha(hands), 0);
    // The object has to stay active while it fades; only the renderer is switched off at the end.
    EXPECT_TRUE(hands->gameObject().activeSelf());
    Frames(30);
    EXPECT_FALSE(hands->sr->enabled());
}

TEST_F(HoldFeedbackTest, TheHoldsToggleSwitchesTheFeatureAndIsRemembered) {
    Frame();
    EXPECT_TRUE(feature.isActive);
    EventManager::TriggerEvent(EventManager::HOLDS_TOGGLE, false);
    EXPECT_FALSE(feature.isActive);
    // The setting is stored as the text "True" or "False", not as a number.
    EXPECT_EQ(rt.settings().GetString("Holds"), "False");

    // The next climbing scene starts with it off.
    feature.isActive = true;
    // Switching the object off and on makes the UI read its setting again. The feature was set to
    // true beforehand, so only the stored "False" can turn it off.
    ui->gameObject().SetActive(false);
    ui->gameObject().SetActive(true);
    EXPECT_FALSE(feature.isActive);
    EventManager::TriggerEvent(EventManager::HOLDS_TOGGLE, true);
    EXPECT_TRUE(feature.isActive);
    EXPECT_EQ(rt.settings().GetString("Holds"), "True");
}

TEST(LockSwitcherTest, MarkersShowExactlyTheLockedSides) {
    engine::Runtime rt;
    LockSwitcher& locks = rt.CreateObject("Hold").AddComponent<LockSwitcher>();
    for (int i = 0; i < 4; ++i)
        locks.lockSprites.push_back(rt.CreateObject("side").ref());
    // Spells the markers as one digit per side, so the result can be compared with a lock string
    // directly.
    auto shown = [&] {
        std::string sides;
        for (const auto& s : locks.lockSprites)
            sides += s->activeSelf() ? '1' : '0';
        return sides;
    };
    const struct {
        const char* lock;
        // Only the digit 1 locks a side: "2000" shows nothing. In "a1" the letter counts as open
        // and the missing sides stay open, which leaves side 1.
        const char* shown;
    } cases[] = {{"1010", "1010"}, {"0001", "0001"}, {"2000", "0000"}, {"a1", "0100"}, {"", "0000"}};
    for (const auto& c : cases) {
        locks.SetLock(DecodeLockString(c.lock));
        EXPECT_EQ(shown(), c.shown) << c.lock;
    }
    // A hold with fewer markers shows what it has.
    locks.lockSprites.resize(2);
    // Sides 2 and 3 are locked but have no marker left, so they are passed over instead of being
    // read past the end of the list.
    locks.SetLock({0, 1, 1, 1});
    EXPECT_EQ(shown(), "01");
}

} // namespace
} // namespace topout
