/*
 * Drives an animator through a small state machine at a sixtieth of a second per frame and checks
 * the value of x, the current state and the events that reached the object. In the fixture, move
 * runs once and leads to rest, rest loops, and landing is reached by the Land trigger. As x is 5
 * in rest and -1 in landing, its value also tells which pose is showing. The last two tests sample
 * a track directly, without a runtime.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60;

// Writes down every clip event the animator calls on its object.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onEvent;
    void OnAnimationEvent(const std::string& function) override {
        // Recorded before the hook runs, so the call is in the list even if the hook starts
        // another state.
        calls.push_back(function);
        if (onEvent) onEvent(function);
    }
};

ClipPtr Clip(const std::string& name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    Runtime rt;
    // Members are initialised in the order they are declared, so the runtime must come before the
    // object and the object before its components.
    GameObject& object = rt.CreateObject("figure");
    Animator& anim = object.AddComponent<Animator>();
    EventLog& log = object.AddComponent<EventLog>();
    std::shared_ptr<AnimatorController> machine = std::make_shared<AnimatorController>();

    void SetUp() override {
        auto move = Clip("move", 1);
        move->Track("x").Key(0, 0).Key(1, 2, KeyEase::Linear);
        move->AddEvent(0.5f, "Halfway");
        move->AddEvent(1.0f, "ClipEnd");
        AnimatorState& m = machine->AddState("move", move);
        m.speedParameter = "AnimationSpeed";
        m.next = "rest";
        auto rest = Clip("rest", 2, true);
        rest->Track("x").Key(0, 5).Key(1, 5);
        rest->AddEvent(0, "Breath");
        machine->AddState("rest", rest).speedParameter = "AnimationSpeed";
        auto land = Clip("landing", 1);
        land->Track("x").Key(0, -1).Key(1, -1);
        machine->AddState("landing", land);
        machine->AddTransition({"", "Land", "landing", 0});
        anim.controller = machine;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kStep);
    }
};

TEST_F(AnimatorTest, SpeedParameterScalesTheClipAndItsEndEventFallsOnTheLastFrame) {
    // The one second clip now lasts 0.35 s, which is 0.35 * 60 = 21 frames.
    anim.SetFloat("AnimationSpeed", 1 / 0.35f);
    ASSERT_TRUE(anim.Play("move"));
    // Play samples the clip at once; no frame has run yet.
    EXPECT_EQ(anim.Value("x"), 0);
    Frames(20);  // 20 of the 21 frames of 0.35 s
    EXPECT_EQ(log.calls, std::vector<std::string>{"Halfway"});
    EXPECT_EQ(anim.CurrentState(), "move");
    EXPECT_NEAR(anim.Value("x"), 2 * 20 / 21.0f, 1e-4f);
    Frames(1);
    EXPECT_EQ((log.calls), (std::vector<std::string>{"Halfway", "ClipEnd"}));
    // The clip's end leads on to the rest state; its start event fires as playback leaves 0.
    EXPECT_EQ(anim.CurrentState(), "rest");
    EXPECT_EQ(anim.Value("x"), 5);
    Frames(1);
    EXPECT_EQ(log.calls.back(), "Breath");
}

TEST_F(AnimatorTest, ScrubbingAtSpeedZeroHoldsThePoseAtTheGivenTime) {
    anim.speed = 0;
    anim.Play("move", 0, 0.25f);
    Frames(10);
    EXPECT_NEAR(anim.Value("x"), 0.5f, 1e-6f);
    EXPECT_NEAR(anim.NormalizedTime(), 0.25f, 1e-6f);
    // Going from 0.25 to 0.75 jumps over the event at 0.5, which must not fire, as the empty log
    // below shows. The new pose is there before the next frame.
    anim.Play("move", 0, 0.75f);
    EXPECT_NEAR(anim.Value("x"), 1.5f, 1e-6f);
    Frames(3);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AnimatorTest, LoopsWrapAndCallTheirEventsEveryRound) {
    anim.Play("rest");
    // Breath sits at the start of the loop, so it is called at 0, 2 and 4 s; at 5 s playback is
    // one second into the third round, half of its length.
    Frames(60 * 5);  // 2.5 rounds of a 2 s loop
    EXPECT_EQ(log.calls.size(), 3u);
    EXPECT_NEAR(anim.NormalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, TriggerTakesAnyStateToItsTargetAndIsUsedUp) {
    anim.Play("rest");
    // Setting a trigger changes no state by itself: it stays set until a frame takes the
    // transition.
    anim.SetTrigger("Land");
    EXPECT_TRUE(anim.IsTriggerSet("Land"));
    Frames(1);
    EXPECT_EQ(anim.CurrentState(), "landing");
    EXPECT_FALSE(anim.IsTriggerSet("Land"));
    EXPECT_EQ(anim.Value("x"), -1);
    // A trigger no transition uses stays set.
    anim.SetTrigger("Nothing");
    Frames(1);
    EXPECT_TRUE(anim.IsTriggerSet("Nothing"));
}

TEST_F(AnimatorTest, AHandlerThatStartsAnotherStateEndsTheOldOne) {
    log.onEvent = [&](const std::string& f) {
        // This Play runs inside the animator's own event call, at the very point where move would
        // go on to rest.
        if (f == "ClipEnd") anim.Play("landing");
    };
    anim.Play("move");
    // The clip ends after 60 frames; one more shows that the handler's choice lasts.
    Frames(61);
    // Not the clip's own follow-up: the state the handler chose.
    EXPECT_EQ(anim.CurrentState(), "landing");
}

TEST_F(AnimatorTest, AMissingStateIsOneLineAndTheCurrentOneGoesOn) {
    anim.Play("rest");
    ScopedLogCapture capture;
    EXPECT_FALSE(anim.Play("NOT FOUND"));
    EXPECT_FALSE(anim.Play(""));
    EXPECT_EQ(capture.sink.Lines().size(), 2u);
    EXPECT_TRUE(capture.sink.Contains("animator figure: no state 'NOT FOUND'"));
    EXPECT_EQ(anim.CurrentState(), "rest");
    // An animator without a controller refuses to play, and triggers and frames leave it with no
    // state.
    Animator& bare = rt.CreateObject("bare").AddComponent<Animator>();
    EXPECT_FALSE(bare.Play("rest"));
    bare.SetTrigger("Land");
    Frames(1);
    EXPECT_EQ(bare.CurrentState(), "");
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPoseAndBindingsSeeEverySample) {
    std::vector<float> seen;
    anim.Bind("x", [&](float v) { seen.push_back(v); });
    anim.Play("rest");
    anim.CrossFade("landing", 0.5f);
    // At the start of the fade the old pose still has full weight.
    EXPECT_EQ(anim.Value("x"), 5);
    // 15 of the fade's 30 frames: 5 + (-1 - 5) * 0.5 = 2.
    Frames(15);
    EXPECT_NEAR(anim.Value("x"), 2, 0.05f);  // half way, smoothstep(0.5) = 0.5
    // 31 frames in all, one past the end of the fade, so the value is exactly the target's.
    Frames(16);
    EXPECT_EQ(anim.Value("x"), -1);
    EXPECT_EQ(seen.back(), -1);
    EXPECT_GT(seen.size(), 30u);
}

TEST_F(AnimatorTest, StopPlaybackFreezesTimeUntilTheNextPlay) {
    anim.Play("move");
    Frames(30);
    const float held = anim.Value("x");
    anim.StopPlayback();
    // Unfrozen, these frames would run past the clip's end and log ClipEnd as well.
    Frames(60);
    EXPECT_EQ(anim.Value("x"), held);
    EXPECT_EQ(log.calls, std::vector<std::string>{"Halfway"});
    // Play also lifts the freeze; position 1 is the last key, where x is 2.
    anim.Play("move", 0, 1);
    EXPECT_EQ(anim.Value("x"), 2);
}

TEST(AnimationTrack, EasesBetweenKeysAndHoldsItsEnds) {
    AnimationTrack track;
    // Keys are given out of order and must end up sorted by time. A key's ease shapes the stretch
    // that leads up to it: 0.375 is halfway along the linear run from 0 to 10, hence 5.
    track.Key(0.5f, 10, KeyEase::Linear).Key(0.25f, 0).Key(1, 10, KeyEase::Step).Key(0.75f, 4, KeyEase::Smooth);
    EXPECT_EQ(track.Sample(-1), 0);
    EXPECT_EQ(track.Sample(0.375f), 5);
    EXPECT_EQ(track.Sample(0.625f), 7);  // smoothstep(0.5) = 0.5 between 10 and 4
    EXPECT_EQ(track.Sample(0.99f), 4);   // a step waits for its key
    EXPECT_EQ(track.Sample(1), 10);
    // A key at a time already taken replaces the old one, so the count stays at 4.
    track.Key(0.25f, 1);
    EXPECT_EQ(track.keys.size(), 4u);
    EXPECT_EQ(track.Sample(0), 1);
}

TEST(AnimationTrack, NoTimeReadsPastTheKeys) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    AnimationTrack one;
    one.Key(0.5f, 3);
    AnimationTrack two;
    two.Key(0, 1).Key(1, 2);
    // NaN compares false with every number, so a search through the key times can't rely on
    // comparisons alone to stay in bounds. The checks below pin it to the first key's value.
    for (float t : {nan, inf, -inf, 0.5f, 1e30f}) {
        EXPECT_TRUE(std::isfinite(one.Sample(t))) << t;
        EXPECT_TRUE(std::isfinite(two.Sample(t))) << t;
    }
    EXPECT_EQ(one.Sample(nan), 3);
    EXPECT_EQ(two.Sample(nan), 1);
    EXPECT_EQ(two.Sample(inf), 2);
}

} // namespace
} // namespace engine
