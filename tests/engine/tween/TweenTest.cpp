/*
 * Checks easing curves on their own and then tweens driven frame by frame through a Runtime. A
 * tween is created for a target, advances only when the test calls Frame, passes values to a
 * property or setter, and runs its completion callback at the end before leaving the tween list.
 * The tests count frames to pin down when values change, and look at killing, destroyed targets
 * and callbacks that change the list while it is being stepped. Killing a tween leaves its value
 * where it is unless completion is asked for.
 */
#include "engine/scene/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// At this step 60 frames make one second, which is how the frame counts below translate to
// durations.
constexpr double kStep = 1.0 / 60;

// Pairs a curve with its expected value at progress 0.5.
struct EaseCase {
    Ease ease;
    float half;
};

TEST(TweenEase, EndsAreExactAndMidpointsFollowTheCurve) {
    // For example, InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it to 0.75. The Back curves
    // leave the range on purpose: InBack dips below 0 and OutBack rises above 1, so results must
    // not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},    {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710677f},
        {Ease::InOutSine, 0.5f},     {Ease::OutBack, 1.0876975f},   {Ease::InBack, -0.0876975f},
        {Ease::OutExpo, 0.96875f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        // Exact equality matters here: the usual OutExpo formula, 1 - 2^(-10p), gives 0.96875
        // halfway but only about 0.99902 at p = 1, so the end needs its own handling.
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        // Progress outside the tween is held at its ends.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
    }
}

// The object is created by rt and held by reference, so rt has to be declared first.
class TweenTest : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& object = rt.CreateObject("mover");

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kStep);
    }
};

TEST_F(TweenTest, MoveReachesItsEndExactlyOnTheLastFrame) {
    Transform& t = object.transform();
    const Vector3 end{4.1f, -3.3f, 0.7f};
    // Frame lengths held in floats sum a hair over or under a second depending on the rate.
    for (int rate : {60, 50, 30, 100, 144}) {
        SCOPED_TRACE(rate);
        // The same object serves all rates, so it is put back to the start each time; the tween
        // reads its start when it is created.
        t.localPosition = {1, 2, 0};
        int completed = 0;
        TweenHandle h = TweenMove(t, end, 1.0f, Ease::Linear).OnComplete([&] { ++completed; });

        for (int i = 0; i < rate / 2; ++i) rt.Frame(1.0 / rate);
        // Halfway from 1 to 4.1 is 2.55. All the rates are even, so rate / 2 frames are exactly
        // half a second.
        EXPECT_NEAR(t.localPosition.x, 2.55f, 1e-3f);
        for (int i = rate / 2; i < rate - 1; ++i) rt.Frame(1.0 / rate);
        // One frame before the end the tween must still be running; a sum rounded upwards must not
        // finish it early.
        EXPECT_NE(t.localPosition.x, end.x);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(h.Running());

        rt.Frame(1.0 / rate);
        // Compared without tolerance: the last step has to store the end value itself, not an
        // interpolation that is a rounding error away.
        EXPECT_EQ(t.localPosition.x, end.x);
        EXPECT_EQ(t.localPosition.y, end.y);
        EXPECT_EQ(t.localPosition.z, end.z);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.Running());

        // Further frames must not run the callback again.
        Frames(5);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(rt.tweens().Count(), 0u);
    }
}

TEST_F(TweenTest, DelayWaitsWithoutTouchingTheValueAndTheStartIsReadAtCreation) {
    Transform& t = object.transform();
    t.localPosition = {0, 0, 0};
    TweenMove(t, {10, 0, 0}, 0.5f, Ease::Linear).Delay(0.5f);
    // Someone else moves it during the delay; the tween still starts from where it was made.
    t.localPosition = {-7, 0, 0};

    // After 29 of the 30 delay frames the foreign value -7 still stands. Frame 30 ends the delay
    // and writes the start value 0, 15 more frames reach half of the 0.5 s move at 5, and the last
    // 15 reach 10.
    Frames(29);
    EXPECT_EQ(t.localPosition.x, -7.0f);
    Frames(1);
    EXPECT_NEAR(t.localPosition.x, 0.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(t.localPosition.x, 5.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(t.localPosition.x, 10.0f);
    EXPECT_EQ(rt.tweens().Count(), 0u);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndAtTheNextStep) {
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    bool completed = false;
    TweenAlpha(group, 0.0f, 0.0f).OnComplete([&] { completed = true; });
    // Even a tween without duration does nothing inside the call that creates it; value and
    // callback both wait for the next step.
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(completed);
}

// At scale 0.5 each frame advances scaled time by 1/120 s, so one second takes 120 frames.
struct TimeScaleCase {
    float scale;
    int scaledFrames;  // frames until a scaled one-second tween ends; 0 for never
};

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    for (const TimeScaleCase c : {TimeScaleCase{0.5f, 120}, TimeScaleCase{0.0f, 0}}) {
        SCOPED_TRACE(c.scale);
        // The callbacks capture locals of this round by reference, so no tween may carry over into
        // the next one.
        rt.tweens().KillAll();
        rt.SetTimeScale(c.scale);
        int scaledAt = 0, unscaledAt = 0, callAt = 0, realCallAt = 0;
        // Declared outside the loop below so that the callbacks can record the number of the frame
        // they run in. A result of 0 means never called.
        int frame = 0;
        float scaledValue = 0;
        TweenFloat(object, 0, 1, 1.0f, [&](float v) { scaledValue = v; }, Ease::Linear)
            .OnComplete([&] { scaledAt = frame; });
        TweenFloat(
            object, 0, 1, 1.0f, [](float) {}, Ease::Linear)
            .Unscaled()
            .OnComplete([&] { unscaledAt = frame; });
        DelayedCall(object, 1.0f, [&] { callAt = frame; });
        DelayedCall(object, 1.0f, [&] { realCallAt = frame; }).Unscaled();
        // 150 frames are enough for the 120 that half speed needs, with some left to notice a
        // second call.
        for (frame = 1; frame <= 150; ++frame) rt.Frame(kStep);

        EXPECT_EQ(unscaledAt, 60);
        EXPECT_EQ(realCallAt, 60);
        EXPECT_EQ(scaledAt, c.scaledFrames);
        EXPECT_EQ(callAt, c.scaledFrames);
        if (c.scaledFrames == 0) {
            EXPECT_EQ(scaledValue, 0.0f);
        }
    }
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetAndCanCompleteThem) {
    GameObject& other = rt.CreateObject("other");
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    int calls = 0, otherCalls = 0, groupCalls = 0;
    TweenMove(object.transform(), {10, 0, 0}, 1.0f, Ease::Linear);
    DelayedCall(object, 0.5f, [&] { ++calls; });
    DelayedCall(other, 0.5f, [&] { ++otherCalls; });
    TweenAlpha(group, 0.0f, 1.0f).OnComplete([&] { ++groupCalls; });
    Frames(10);

    // The object's own tweens go; its components' tweens are theirs.
    const float stoppedAt = object.transform().localPosition.x;
    // Moving a transform counts as a tween of its GameObject, so this also removes the delayed
    // call made for the object. The fade belongs to the CanvasGroup and goes on.
    KillTweens(object.transform());
    EXPECT_EQ(rt.tweens().Count(object), 0u);
    Frames(60);
    // Killed without completion, the position stays where frame 10 left it.
    EXPECT_EQ(object.transform().localPosition.x, stoppedAt);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(groupCalls, 1);

    // Completing jumps to the end and runs what would have run at the end.
    TweenMove(object.transform(), {-5, 0, 0}, 1.0f, Ease::InQuad).OnComplete([&] { ++calls; });
    DelayedCall(object, 3.0f, [&] { ++calls; });
    Frames(3);
    // Both callbacks run now, although the delayed call still had almost three seconds to go.
    KillTweens(object, true);
    EXPECT_EQ(object.transform().localPosition.x, -5.0f);
    EXPECT_EQ(calls, 2);
    // 200 frames pass the 3 s mark at frame 180, so a completed call that was still queued would
    // show up here.
    Frames(200);
    EXPECT_EQ(calls, 2);

    // One handle kills one tween.
    TweenHandle a = DelayedCall(object, 0.1f, [&] { ++calls; });
    TweenHandle b = DelayedCall(object, 0.1f, [&] { ++calls; });
    // Two calls with the same target and delay differ only by handle; b still fires after 0.1 s,
    // which is 6 frames.
    a.Kill();
    EXPECT_FALSE(a.Running());
    EXPECT_TRUE(b.Running());
    Frames(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweensSilently) {
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    Text& text = object.AddComponent<Text>();
    int setterCalls = 0, callbacks = 0;
    TweenMove(object.transform(), {3, 3, 0}, 1.0f).OnComplete([&] { ++callbacks; });
    TweenAlpha(group, 0.0f, 1.0f).OnComplete([&] { ++callbacks; });
    // The target is the Text component, which goes away together with its object.
    TweenFloat(text, 0, 1, 1.0f, [&](float) { ++setterCalls; }).OnComplete([&] { ++callbacks; });
    DelayedCall(object, 0.5f, [&] { ++callbacks; });
    Frames(10);
    const int callsBefore = setterCalls;

    rt.Destroy(object);
    // The frame frees the object; the tweens must not touch it afterwards, even on completion.
    Frames(120);
    EXPECT_EQ(setterCalls, callsBefore);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(rt.tweens().Count(), 0u);

    // Killing with completion on a dead target runs nothing either.
    GameObject& second = rt.CreateObject("second");
    DelayedCall(second, 1.0f, [&] { ++callbacks; });
    TweenHandle h = TweenMove(second.transform(), {1, 1, 0}, 1.0f).OnComplete([&] { ++callbacks; });
    rt.Destroy(second);
    // No frame has run since Destroy, yet the object already counts as gone: asking for
    // completion, by handle or by target, must not run the callbacks.
    h.Kill(true);
    rt.tweens().Kill(second, true);
    Frames(2);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheyRun) {
    Transform& t = object.transform();
    // Out and back: the return leg starts in the first leg's on-complete.
    std::vector<float> afterCompletion;
    // The inner tween is added while the list is being stepped, so the step has to cope with the
    // list growing.
    TweenMove(t, {1, 0, 0}, 0.5f, Ease::Linear).OnComplete([&] {
        TweenMove(t, {0, 0, 0}, 0.5f, Ease::Linear).OnComplete([&] {
            afterCompletion.push_back(t.localPosition.x);
        });
    });
    Frames(30);
    // The new leg waits for the next step.
    EXPECT_EQ(t.localPosition.x, 1.0f);
    // The first leg ends at frame 30 and the return leg takes its first step at frame 31, so 1 +
    // 29 frames complete it.
    Frames(1);
    EXPECT_LT(t.localPosition.x, 1.0f);
    Frames(29);
    EXPECT_EQ(afterCompletion, std::vector<float>{0.0f});

    // A setter that kills its own tween, and one that kills every tween of its target.
    int selfCalls = 0, sweepCalls = 0, bystanderCalls = 0;
    bool completedAnyway = false;
    // Declared before the tween and captured by reference, because the setter needs the handle
    // that is assigned only after TweenFloat returns. That works since the setter first runs at
    // the next step.
    TweenHandle self;
    self = TweenFloat(object, 0, 1, 1.0f, [&](float) {
               ++selfCalls;
               self.Kill();
           }).OnComplete([&] { completedAnyway = true; });
    TweenFloat(object, 0, 1, 1.0f, [&](float) {
        ++sweepCalls;
        // Completing its own target calls this setter again from inside itself. The nested call
        // must find nothing left to complete, or it would recurse without end.
        KillTweens(object, true);
    });
    TweenFloat(object, 0, 1, 1.0f, [&](float) { ++bystanderCalls; });
    Frames(10);
    // The first tween killed itself before the sweep ran, so the sweep must not complete it.
    EXPECT_EQ(selfCalls, 1);
    EXPECT_FALSE(completedAnyway);
    // The sweep completes the bystander (its setter runs once with the end value) and itself.
    EXPECT_EQ(sweepCalls, 2);
    EXPECT_EQ(bystanderCalls, 1);
    EXPECT_EQ(rt.tweens().Count(), 0u);
}

TEST_F(TweenTest, TweensOfTheSameValueRunSideBySide) {
    float value = 0;
    TweenFloat(object, 0, 10, 1.0f, [&](float v) { value = v; }, Ease::Linear);
    Frames(30);
    TweenFloat(object, 100, 200, 1.0f, [&](float v) { value = v; }, Ease::Linear);
    // A new tween does not replace an older one on the same target.
    EXPECT_EQ(rt.tweens().Count(object), 2u);
    Frames(30);
    // The later one writes last each step; the first ends on its own time.
    EXPECT_NEAR(value, 150.0f, 1e-2f);
    // After 60 frames the first tween has finished, while the second is halfway from 100 to 200.
    EXPECT_EQ(rt.tweens().Count(object), 1u);
}

TEST_F(TweenTest, EachKindSetsItsOwnValue) {
    GameObject& parent = rt.CreateObject("parent");
    // Shifts the child's world position so that world and local coordinates differ: world x 5 is
    // local x 5 - 100 = -95.
    parent.transform().localPosition = {100, 0, 0};
    object.SetParent(&parent);
    object.transform().localEulerAngles = {0, 0, 10};
    Text& text = object.AddComponent<Text>();
    text.color = {0.2f, 0.4f, 0.6f, 1.0f};
    Color tint;

    TweenMoveWorld(object.transform(), {5, 6, 0}, 0.5f);
    // Angles are tweened as plain numbers, so 10 to 370 ends at 370 and is not wrapped back to 10.
    TweenRotate(object.transform(), {0, 0, 370}, 0.5f, Ease::InOutSine);
    TweenTextAlpha(text, 0.25f, 0.5f);
    TweenColor(text, {0, 0, 0, 0}, {1, 0.5f, 0.25f, 1}, 0.5f, [&](Color c) { tint = c; });
    // The text's colour channels other than alpha are someone else's.
    text.color.r = 0.9f;
    // 30 frames are the full 0.5 s, so all four tweens are at their end values.
    Frames(30);

    EXPECT_EQ(object.transform().position(), Vector3(5, 6, 0));
    EXPECT_EQ(object.transform().localPosition, Vector3(-95, 6, 0));
    EXPECT_EQ(object.transform().localEulerAngles.z, 370.0f);
    EXPECT_EQ(text.color, Color(0.9f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(tint, Color(1, 0.5f, 0.25f, 1));
}

} // namespace
} // namespace engine
