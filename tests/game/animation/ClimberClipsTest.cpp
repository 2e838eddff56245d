/*
 * Builds the climber's state machine and holds it against a list of expected states derived from
 * the naming functions. The tests look states up by name, sample their clips into flat lists of
 * values and compare those with rest poses or with other clips. Samples and flattened poses share
 * the order of kProperties, so they are compared index by index. The last test runs the same
 * machine through a real animator, frame by frame, to see follow-ups, events and the landing
 * trigger work together.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Runtime.h"
#include "game/animation/driver/AnimationNames.h"
#include "game/animation/figure/ClimberClips.h"
#include "game/animation/figure/ClimberPose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace topout {
namespace {

namespace names = animation_names;
using engine::Vector2;
using engine::Vector3;

// Absolute tolerance for pose values, which pick up rounding from interpolation and from adding
// the root's shift.
constexpr float kExact = 1e-5f;

// What a state is for: where it starts, what follows it and how far the root moves meanwhile.
struct Expected {
    std::string name;
    Vector2 stance;       // the rest pose it starts from
    std::string next;     // empty: it holds or loops
    Vector2 rootShift;    // the root's move when the clip ends
    bool loop = false;
};

// Lists the states that belong to a stance or a jump. Falling and landing have no stance, so the
// tests that need them add them by hand.
std::vector<Expected> EveryState() {
    std::vector<Expected> all;
    for (Vector2 s : names::kStances) {
        all.push_back({names::RestName(s), s, "", {}, true});
        // A refusal returns to the rest it came from, and the root stays where it is.
        all.push_back({names::RejectName(s), s, names::RestName(s), {}});
        if (names::TopName(s) != names::kNotFound) all.push_back({names::TopName(s), s, "", {}});
        all.push_back({names::AltTopName(s), s, "", {}});
        // The root follows part 0 and ignores part 1. For a5_reverse, part 0 goes up from stance
        // (0, -1): the root shifts by (0, 1) and the next rest is that of (0, -2), as the other
        // part is now two below.
        for (int part = 0; part < 2; ++part)
            for (Vector3 d : names::kDirections)
                if (const std::string move = names::MoveName(s, part, d); move != names::kNotFound)
                    all.push_back({move, s, names::RestName(names::StanceAfter(s, part, d)),
                                   part == 0 ? d.XY() : Vector2{}});
    }
    // Jumps leave from and arrive in stance (0, -1) while the root travels the whole distance:
    // dyno_left_3 shifts it by (-3, 0).
    for (int n : {2, 3})
        for (Vector3 d : {Vector3{0, 1, 0}, Vector3{-1, 0, 0}, Vector3{1, 0, 0}})
            all.push_back({names::JumpName(n, d), {0, -1}, names::RestName({0, -1}), d.XY() * static_cast<float>(n)});
    return all;
}

// Every animated value of a clip at normalised time t.
std::vector<float> Sample(const engine::AnimationClip& clip, float t) {
    // A property without a track yields -999, which shows up as a mismatch with the pose under
    // that property's name instead of a null dereference.
    std::vector<float> values;
    for (const auto& property : pose_property::kProperties) {
        const engine::AnimationTrack* track = clip.FindTrack(engine::AnimationPropertyId(property.name));
        values.push_back(track ? track->Sample(t) : -999.0f);
    }
    return values;
}

// Brings a pose into the form Sample returns, optionally moved by a shift first.
std::vector<float> Flat(const ClimberPose& pose, Vector2 shift = {}) {
    float values[pose_property::kCount];
    pose_property::Flatten(Shifted(pose, shift), values);
    return {std::begin(values), std::end(values)};
}

// The size check guards the indexing below. A failed ASSERT leaves this helper only, and the
// calling test goes on.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kExact) << what << ": " << pose_property::kProperties[i].name;
}

bool HasEvent(const engine::AnimationClip& clip, const std::string& function) {
    return std::any_of(clip.events.begin(), clip.events.end(),
                       [&](const engine::AnimationEvent& e) { return e.function == function; });
}

class ClimberClipsTest : public ::testing::Test {
protected:
    // The initialiser of the machine reads the lengths, so they must be declared first. A test
    // that changes them has to build the machine again.
    ClimberClipLengths lengths;
    std::shared_ptr<engine::AnimatorController> machine = BuildClimberController(lengths);

    // The name must be a state that has a clip, as both pointers are dereferenced unchecked. Fetch
    // the reference again after replacing the machine.
    const engine::AnimationClip& Clip(const std::string& name) { return *machine->FindState(name)->clip; }
};

TEST_F(ClimberClipsTest, EveryNamedStateExistsAtTheSpeedParameterWithItsFollowUp) {
    std::vector<Expected> all = EveryState();
    all.push_back({names::kFalling, {}, "", {}, true});
    all.push_back({names::kLanding, {}, "", {}});
    for (const Expected& e : all) {
        const engine::AnimatorState* state = machine->FindState(e.name);
        ASSERT_NE(state, nullptr) << e.name;
        ASSERT_NE(state->clip, nullptr) << e.name;
        EXPECT_EQ(state->speedParameter, "AnimationSpeed") << e.name;
        EXPECT_EQ(state->next, e.next) << e.name;
        EXPECT_EQ(state->clip->loop, e.loop) << e.name;
    }
    // Every expected name was found above, so equal counts leave no room for a state that nobody
    // listed.
    EXPECT_EQ(machine->States().size(), all.size()) << "states besides the named ones";
    // Asked for from an arbitrary state, the transition found has an empty source: it applies from
    // any state, not just from a4.
    const engine::AnimatorTransition* land = machine->FindTransition("a4", names::kLandTrigger);
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->to, names::kLanding);
    EXPECT_TRUE(land->from.empty());
}

TEST_F(ClimberClipsTest, EveryMoveJumpAndRejectStartsAtRestAndEndsInItsNextRestWhereTheRootWillBe) {
    for (const Expected& e : EveryState()) {
        // States without a follow-up hold or loop, so they have no next rest to meet.
        if (e.next.empty()) continue;
        const engine::AnimationClip& clip = Clip(e.name);
        ExpectNear(Sample(clip, 0), Flat(RestPose(e.stance)), e.name + " at its start");
        // The next rest is posed in the new root's frame, the clip in the old one's.
        std::vector<float> next = Sample(Clip(e.next), 0);
        // Moves the next rest into the clip's frame by adding the root's shift to the positional
        // values. For dyno_right_2 the values along x grow by 2, while those along y and those on
        // neither axis stay as they are.
        for (int i = 0; i < pose_property::kCount; ++i) {
            const auto axis = pose_property::kProperties[i].axis;
            next[static_cast<size_t>(i)] +=
                axis == pose_property::kAlongX ? e.rootShift.x : axis == pose_property::kAlongY ? e.rootShift.y : 0;
        }
        ExpectNear(Sample(clip, 1), next, e.name + " at its end");
    }
}

TEST_F(ClimberClipsTest, LoopsBeginAndEndInTheirBasePoseAndMoveInBetween) {
    // Falling has no rest pose to compare with, so it is checked just for closing its loop and for
    // moving.
    std::vector<std::string> loops{names::kFalling};
    for (Vector2 s : names::kStances) {
        loops.push_back(names::RestName(s));
        ExpectNear(Sample(Clip(names::RestName(s)), 0), Flat(RestPose(s)), names::RestName(s));
    }
    for (const std::string& name : loops) {
        const engine::AnimationClip& clip = Clip(name);
        ExpectNear(Sample(clip, 1), Sample(clip, 0), name + " round the loop");
        // One differing property is enough. A quarter of the way in is a telling point, since a
        // sine sway would be back at its starting value at half time.
        EXPECT_NE(Sample(clip, 0.25f), Sample(clip, 0)) << name << " stands still";
    }
}

// With reduced motion a refusal keeps the body still (no sideways shake of the hips or lean);
// the hand's start and return still show that the move was refused.
TEST_F(ClimberClipsTest, StillRefusalsShakeNeitherHipsNorLean) {
    // The second argument asks for reduced motion; the fixture's machine, built without it, serves
    // as the contrast.
    const auto still = BuildClimberController(lengths, true);
    for (Vector2 s : names::kStances) {
        const std::string name = names::RejectName(s);
        const engine::AnimationClip& shaking = Clip(name);
        const engine::AnimationClip& calm = *still->FindState(name)->clip;
        for (const char* property : {"hip.x", "torso.lean"}) {
            const engine::AnimationTrack* moving = shaking.FindTrack(engine::AnimationPropertyId(property));
            const engine::AnimationTrack* kept = calm.FindTrack(engine::AnimationPropertyId(property));
            ASSERT_TRUE(moving && kept) << name << " " << property;
            // Proves that the normal clip does move at this moment, without which the equality
            // below would say little.
            EXPECT_NE(moving->Sample(0.25f), moving->Sample(0)) << name << " " << property;
            EXPECT_EQ(kept->Sample(0.25f), kept->Sample(0)) << name << " " << property;
        }
        // The hand that reaches depends on the side: stances (0, -2) and (-1, -1) use the right
        // hand, (1, -1) the left.
        const engine::AnimationTrack* hand = calm.FindTrack(engine::AnimationPropertyId(s.x <= 0 ? "handR.y" : "handL.y"));
        ASSERT_NE(hand, nullptr) << name;
        EXPECT_NE(hand->Sample(0.3f), hand->Sample(0)) << name << ": the hand stays put";
    }
}

TEST_F(ClimberClipsTest, JumpsCatchInsideTheClipAndFailedTopsLetGoLate) {
    for (const Expected& e : EveryState()) {
        const engine::AnimationClip& clip = Clip(e.name);
        // rfind with position 0 looks at the start of the name only, so this is a prefix test.
        const bool jump = e.name.rfind("dyno_", 0) == 0, altTop = e.name.rfind("topAlt_", 0) == 0;
        EXPECT_EQ(HasEvent(clip, "JumpLand"), jump) << e.name;
        EXPECT_EQ(HasEvent(clip, "AltTop"), altTop) << e.name;
        EXPECT_FALSE(HasEvent(clip, "ClipEnd")) << e.name << ": the game adds the clip-end call itself";
        for (const engine::AnimationEvent& event : clip.events) {
            EXPECT_GT(event.time, 0) << e.name;
            EXPECT_LT(event.time, clip.length) << e.name;
            if (altTop) {
                // Event times are in the clip's own time, so they are divided by its length:
                // letting go must fall between 0.70 and 0.80 of the clip.
                EXPECT_NEAR(event.time / clip.length, 0.75f, 0.05f) << e.name;
            }
        }
    }
}

TEST_F(ClimberClipsTest, MoveClipsAreTheMovesAndJumpsOnly) {
    const std::vector<engine::ClipPtr> clips = ClimberMoveClips(*machine);
    std::vector<std::string> got, want;
    for (const auto& clip : clips) got.push_back(clip->name);
    // Of the states with a follow-up, dropping the refusals leaves the moves and the jumps. Both
    // lists are sorted because the order of the clips is not part of the check, but a duplicate
    // would still fail.
    for (const Expected& e : EveryState())
        if (!e.next.empty() && e.name.find("_Reject") == std::string::npos) want.push_back(e.name);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    EXPECT_TRUE(ClimberMoveClips(engine::AnimatorController{}).empty());
}

TEST_F(ClimberClipsTest, LengthsComeFromTheTuning) {
    lengths.move = 0.8f;
    lengths.dyno = 1.7f;
    lengths.landing = 2;
    // The new lengths take effect through this rebuild, so the clips are looked up after it.
    machine = BuildClimberController(lengths);
    EXPECT_FLOAT_EQ(Clip("a4").length, 0.8f);
    EXPECT_FLOAT_EQ(Clip("dyno_left_3").length, 1.7f);
    EXPECT_FLOAT_EQ(Clip(names::kLanding).length, 2);
    // The catch stays at the same point of the jump.
    const engine::AnimationClip& jump = Clip("dyno_vert_2");
    // Both jumps last lengths.dyno, so each side is a fraction of its clip, and a jump of 2 must
    // catch at the same fraction as one of 3.
    EXPECT_NEAR(jump.events[0].time / jump.length, Clip("dyno_vert_3").events[0].time / lengths.dyno, 1e-6f);
}

// Played by an animator as the game plays it: one move time per move, then rest; a jump calls
// JumpLand on the way; "Land" from anywhere goes to the landing.
class Heard : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Filled in order of arrival and not cleared between the clips a test plays.
    std::vector<std::string> calls;
    void OnAnimationEvent(const std::string& function) override { calls.push_back(function); }
};

TEST_F(ClimberClipsTest, AnAnimatorPlaysAMoveIntoTheNextRestAndLandsOnTheTrigger) {
    engine::Runtime rt;
    engine::GameObject& model = rt.CreateObject("Model");
    auto& animator = model.AddComponent<engine::Animator>();
    auto& heard = model.AddComponent<Heard>();
    animator.controller = machine;
    // At this speed 0.35 s of play covers 1 s of clip time. The 21 frames below are 21/60 = 0.35
    // s, enough for the move to end and its rest to take over.
    animator.SetFloat("AnimationSpeed", 1 / 0.35f);
    ASSERT_TRUE(animator.Play("a5_reverse"));
    for (int frame = 0; frame < 21; ++frame) animator.Advance(1.0f / 60);
    EXPECT_EQ(animator.CurrentState(), "rest_0-2");
    // Reads the values back from the animator, so the pose must have arrived and not just the
    // state's name.
    const ClimberPose after = ReadPose(animator, {});
    EXPECT_NEAR(after.handLeft.y, RestPose({0, -2}).handLeft.y, kExact);

    ASSERT_TRUE(animator.Play("dyno_right_2"));
    // 42 frames are 0.7 s, or 2 s of clip time at the same speed.
    for (int frame = 0; frame < 42; ++frame) animator.Advance(1.0f / 60);
    // Exactly one call in total, so the move played before the jump raised none.
    EXPECT_EQ(heard.calls, std::vector<std::string>{"JumpLand"});
    EXPECT_EQ(animator.CurrentState(), "rest_0-1");

    // The trigger is acted on during the next Advance, hence the single frame before the state is
    // read.
    animator.SetTrigger(names::kLandTrigger);
    animator.Advance(1.0f / 60);
    EXPECT_EQ(animator.CurrentState(), names::kLanding);
}

} // namespace
} // namespace topout
