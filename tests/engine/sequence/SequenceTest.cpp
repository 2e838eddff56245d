/*
 * Pins down the frame on which each kind of wait resumes and the moment at which a sequence is
 * destroyed. A component starts a coroutine, which runs at once to its first wait, and
 * Runtime::Frame then carries it on. Most steps are logged as name@frame, so one comparison checks
 * order and timing together. Sentinel flags show when a coroutine's locals are destroyed, whether
 * through a stop or through the end of its owner.
 */
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60;

using Log = std::vector<std::string>;

// Sets a flag when the sequence frame holding it is destroyed.
struct Sentinel {
    // The flag is usually a local of the test while the runtime belongs to the fixture, so such a
    // sequence has to end before the test body returns.
    bool* gone;
    ~Sentinel() { *gone = true; }
};

// Reads the current runtime's counter, which is 0 until the first Frame; steps run directly by
// StartSequence before that are logged as @0.
long FrameNow() { return Runtime::Current().time().frameCount; }
std::string At(const std::string& what) { return what + "@" + std::to_string(FrameNow()); }

Co TwoSteps(Log* log) {
    log->push_back(At("first"));
    co_await NextFrame();
    log->push_back(At("second"));
    co_await NextFrame();
    log->push_back(At("third"));
}

Co Seconds(Log* log, float seconds) {
    co_await WaitForSeconds(seconds);
    // std::to_string prints a float with six decimals, which is why the expected entries read
    // "waited 0.500000".
    log->push_back(At("waited " + std::to_string(seconds)));
}

Co RealSeconds(Log* log, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    log->push_back(At("real"));
}

Co Inner(Log* log) {
    log->push_back(At("inner in"));
    co_await NextFrame();
    log->push_back(At("inner out"));
}

Co Instant(Log* log) {
    log->push_back(At("instant"));
    co_return;
}

Co Outer(Log* log) {
    log->push_back(At("outer in"));
    // Inner runs at once inside this await. When it ends, this sequence goes on in the same frame.
    co_await Inner(log);
    log->push_back(At("outer out"));
    // A nested sequence that never waits does not cost a frame.
    co_await Instant(log);
    log->push_back(At("outer done"));
}

Co Until(Log* log, const bool* flag) {
    // The lambda keeps the pointer and reads the flag anew at each check, so the test can change
    // it between frames.
    co_await WaitUntil([flag] { return *flag; });
    log->push_back(At("until"));
}

Co AfterEndOfFrame(Log* log) {
    co_await EndOfFrame();
    log->push_back(At("eof"));
    // Asked for at the end of a frame, this waits for the end of the next one instead of resuming
    // at once.
    co_await EndOfFrame();
    log->push_back(At("eof"));
}

Co AwaitOther(Log* log, SequenceRef other) {
    co_await other;
    log->push_back(At("other ended"));
}

Co Forever(bool* gone) {
    Sentinel s{gone};
    for (;;) co_await NextFrame();
}

Co DestroysOwner(Component* owner, Log* log, bool* gone) {
    Sentinel s{gone};
    co_await NextFrame();
    // This destroys the sequence's own owner while the body is running. The body goes on to its
    // next wait, and must not use owner after this line.
    Runtime::Current().Destroy(owner->gameObject());
    log->push_back("destroyed");
    co_await NextFrame();
    log->push_back("never");
}

Co StopsEverything(Component* owner, Log* log, bool* gone) {
    Sentinel s{gone};
    co_await NextFrame();
    owner->StopAllSequences();
    // Stopping takes effect at the next wait; what comes before it still runs.
    log->push_back("after stop");
    co_await NextFrame();
    log->push_back("never");
}

class SequenceTest : public ::testing::Test {
protected:
    // Declared before the runtime and so destroyed after it: the sequences hold pointers to this
    // log.
    Log log;
    Runtime rt;
    Component& host = rt.CreateObject("host").AddComponent<Component>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kStep);
    }
};

TEST_F(SequenceTest, StartRunsUpToTheFirstWaitAndNextFrameResumesOncePerFrame) {
    SequenceRef ref = host.StartSequence(TwoSteps(&log));
    EXPECT_EQ(log, (Log{"first@0"}));
    EXPECT_TRUE(ref.Running());
    Frames(2);
    EXPECT_EQ(log, (Log{"first@0", "second@1", "third@2"}));
    EXPECT_FALSE(ref.Running());
    Frames(1);
    EXPECT_EQ(rt.sequences().Running(), 0u);
}

TEST_F(SequenceTest, WaitForSecondsResumesOnTheFrameThatReachesTheTime) {
    // The waits are started out of order, yet end by length. At 1/60 s a frame, 0.5 s takes 30
    // frames and 2 s takes 120; a wait of zero still costs one frame.
    for (float s : {1.0f, 0.5f, 2.0f, 0.0f}) host.StartSequence(Seconds(&log, s));
    Frames(121);
    // Frames of 1/60 s: one second is reached on frame 60, not a frame late or early.
    EXPECT_EQ(log,
              (Log{"waited 0.000000@1", "waited 0.500000@30", "waited 1.000000@60", "waited 2.000000@120"}));
}

TEST(SequenceFrameRates, OneSecondEndsOnTheFrameThatCompletesIt) {
    // Frame lengths held in floats sum a hair over or under a second depending on the rate.
    for (int rate : {60, 50, 30, 100, 144}) {
        SCOPED_TRACE(rate);
        Log log;
        Runtime rt;
        rt.CreateObject("host").AddComponent<Component>().StartSequence(Seconds(&log, 1.0f));
        // One frame more than needed is run, so a wait that ended late would be logged with the
        // wrong number instead of being missing. Each rate has its own runtime, so counting starts
        // from 0.
        for (int i = 0; i < rate + 1; ++i) rt.Frame(1.0 / rate);
        EXPECT_EQ(log, (Log{"waited 1.000000@" + std::to_string(rate)}));
    }
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeOnes) {
    rt.SetTimeScale(0);
    host.StartSequence(Seconds(&log, 0.5f));
    host.StartSequence(RealSeconds(&log, 0.5f));
    Frames(60);
    EXPECT_EQ(log, (Log{"real@30"}));
    rt.SetTimeScale(1);
    // No game time passed in the 60 frozen frames, so the half second is counted from here: 60 +
    // 30 = frame 90.
    Frames(30);
    EXPECT_EQ(log, (Log{"real@30", "waited 0.500000@90"}));
}

TEST_F(SequenceTest, NestedSequenceRunsAtOnceAndTheCallerGoesOnWhenItEnds) {
    host.StartSequence(Outer(&log));
    EXPECT_EQ(log, (Log{"outer in@0", "inner in@0"}));
    Frames(1);
    EXPECT_EQ(log,
              (Log{"outer in@0", "inner in@0", "inner out@1", "outer out@1", "instant@1", "outer done@1"}));
    EXPECT_EQ(rt.sequences().Running(), 0u);
}

TEST_F(SequenceTest, WaitUntilIsCheckedOncePerFrameAndATrueConditionDoesNotWait) {
    bool flag = false;
    host.StartSequence(Until(&log, &flag));
    Frames(2);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (Log{"until@3"}));

    host.StartSequence(Until(&log, &flag));
    // The condition held at the start, so the line was logged inside StartSequence, still in frame
    // 3.
    EXPECT_EQ(log.back(), "until@3");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, EndOfFrameResumesAfterThisFramesUpdatesAndAgainNextFrame) {
    host.StartSequence(AfterEndOfFrame(&log));
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"eof@1"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"eof@1", "eof@2"}));
}

TEST_F(SequenceTest, AwaitingAnotherSequenceGoesOnWhenThatOneEnds) {
    SequenceRef waited = host.StartSequence(Seconds(&log, 0.5f));
    host.StartSequence(AwaitOther(&log, waited));
    Frames(30);
    // The waiting sequence resumes in the very frame in which the other ends, not one later.
    EXPECT_EQ(log, (Log{"waited 0.500000@30", "other ended@30"}));

    // An ended one (or an empty ref) is no wait at all.
    host.StartSequence(AwaitOther(&log, waited));
    host.StartSequence(AwaitOther(&log, SequenceRef()));
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), "other ended@30");
}

TEST_F(SequenceTest, StopAllEndsEverySequenceOfTheComponentEvenFromInsideOne) {
    Component& other = rt.CreateObject("other").AddComponent<Component>();
    bool loopGone = false, stopperGone = false, otherGone = false;
    host.StartSequence(Forever(&loopGone));
    host.StartSequence(StopsEverything(&host, &log, &stopperGone));
    other.StartSequence(Forever(&otherGone));
    // In this one frame the loop is stopped from inside its neighbour, and the neighbour itself
    // goes when it reaches its next wait.
    Frames(1);
    EXPECT_TRUE(loopGone);
    EXPECT_TRUE(stopperGone);
    EXPECT_FALSE(otherGone);
    EXPECT_EQ(log, (Log{"after stop"}));
    Frames(3);
    EXPECT_EQ(log, (Log{"after stop"}));
    // The one left belongs to the other component, which StopAllSequences on host does not touch.
    EXPECT_EQ(rt.sequences().Running(), 1u);

    other.StopAllSequences();
    EXPECT_TRUE(otherGone);
    EXPECT_EQ(rt.sequences().Running(), 0u);
}

TEST_F(SequenceTest, DestroyingTheOwnerMidWaitDestroysTheSequence) {
    bool gone = false;
    SequenceRef ref = host.StartSequence(Forever(&gone));
    Frames(2);
    rt.Destroy(host.gameObject());
    // Checked before another Frame: destroying the owner destroys its waiting sequence inside the
    // call.
    EXPECT_TRUE(gone);
    EXPECT_FALSE(ref.Running());
    Frames(2);
    EXPECT_EQ(rt.sequences().Running(), 0u);

    // Destroyed from inside its own sequence: it ends at its next wait.
    Component& self = rt.CreateObject("self").AddComponent<Component>();
    bool selfGone = false;
    self.StartSequence(DestroysOwner(&self, &log, &selfGone));
    Frames(1);
    EXPECT_TRUE(selfGone);
    Frames(2);
    // The two extra frames would have given "never" a chance to appear if the sequence had
    // outlived its wait.
    EXPECT_EQ(log, (Log{"destroyed"}));
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectWarnsAndRunsNothing) {
    ScopedLogCapture capture;
    host.gameObject().SetActive(false);
    SequenceRef ref = host.StartSequence(TwoSteps(&log));
    EXPECT_FALSE(ref.Running());
    // TwoSteps logs "first" before it waits at all, so an empty log proves that the body was not
    // entered.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.sink.Count("Coroutine couldn't be started because the game object 'host' is inactive!"),
              1);
}

} // namespace
} // namespace engine
