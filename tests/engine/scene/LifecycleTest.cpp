/*
 * Checks the order in which the runtime calls component hooks through scene loads, activation,
 * destruction, persistent objects and the update phases. Probes append their object's name and the
 * hook to one log, and the platform adds "present" to the same log, so it reads as a single
 * timeline. Tests drive it with Runtime::Frame or with calls that fire hooks at once, such as
 * SetActive and Destroy. Take hands over the log and empties it, so each expectation covers only
 * what happened since the previous Take.
 */
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "engine/sequence/Sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<object>.<hook>" into the shared order log for every hook the runtime calls.
class Probe : public Component {
public:
    explicit Probe(Log* order) : log(order) {}
    Log* log;
    // Optional behaviour a test plugs in. Each runs after its hook has been noted, so whatever it
    // causes appears in the log behind that hook's own entry.
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;

    void Note(const std::string& what) { log->push_back(gameObject().name + "." + what); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Stands in for the window: it supplies no input and marks in the log where the frame is
// presented, so hooks and sequences can be placed before or after that point.
class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(Log& order) : log(order) {}
    void PollInput(Input&, double) override {}
    void Present(const DrawList&, const TextureStore&) override { log.push_back("present"); }

private:
    Log& log;
};

// Sets a flag when the sequence frame holding it is destroyed.
struct Sentinel {
    // Points at a variable of the test, which therefore has to live until the sequence is
    // destroyed.
    bool* gone;
    ~Sentinel() { *gone = true; }
};

Co EndOfFrameNote(Probe* p) {
    co_await EndOfFrame();
    p->Note("eof");
}

Co NextFrameNote(Probe* p) {
    co_await NextFrame();
    p->Note("next");
}

Co Forever(bool* gone) {
    // The loop below never ends by itself, so this local is destroyed, and the flag set, only when
    // the runtime destroys the suspended sequence.
    Sentinel s{gone};
    for (;;) co_await NextFrame();
}

class LifecycleTest : public ::testing::Test {
protected:
    // Declared first: the runtime's teardown still writes to the log.
    Log log;
    // Built before the runtime and destroyed after it, so the pointer handed over in SetUp stays
    // valid for the runtime's whole life.
    RecordingPlatform platform{log};
    Runtime rt;

    void SetUp() override {
        rt.EnableDrawing();
        rt.SetPlatform(&platform);
    }

    // Outside a scene builder the new probe wakes inside this call, so Awake and OnEnable are in
    // the log when it returns.
    Probe& AddProbe(const std::string& name) {
        return rt.CreateObject(name).AddComponent<Probe>(&log);
    }

    // Swapping with an empty log leaves the shared one empty but in place, so the pointers the
    // probes hold stay valid.
    Log Take() {
        Log taken;
        taken.swap(log);
        return taken;
    }
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStartAndRunsTheFrameInOrder) {
    // Hooks are held back while the builder runs. That is why onStart can still be set after
    // AddComponent and be there in time for Start.
    rt.RegisterScene("A", [this](Runtime& r) {
        Probe& a = r.CreateObject("a").AddComponent<Probe>(&log);
        r.CreateObject("b").AddComponent<Probe>(&log);
        a.onStart = [](Probe& p) {
            p.StartSequence(EndOfFrameNote(&p));
            p.StartSequence(NextFrameNote(&p));
        };
    });
    // This only asks for the scene; the builder runs in the next Frame, so nothing is logged yet.
    rt.LoadScene("A");
    EXPECT_TRUE(log.empty());

    rt.Frame(1.0 / 60);
    // Both objects wake, then both start, and each phase finishes for all before the next begins.
    // The end-of-frame sequence started in Start resumes after the picture is presented.
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                           "b.Update", "a.LateUpdate", "b.LateUpdate", "present", "a.eof"}));
    rt.Frame(1.0 / 60);
    // The NextFrame wait begun in a's Start resumes one frame later, between the Update and
    // LateUpdate phases.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "a.next", "a.LateUpdate", "b.LateUpdate", "present"}));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    Probe& host = AddProbe("host");
    EXPECT_EQ(Take(), (Log{"host.Awake", "host.OnEnable"}));
    rt.Frame(1.0 / 60);
    Take();

    bool added = false;
    // The callback runs in every Update, so the flag limits it to one new object.
    host.onUpdate = [this, &added](Probe&) {
        if (!added) rt.CreateObject("late").AddComponent<Probe>(&log);
        added = true;
    };
    rt.Frame(1.0 / 60);
    // Woken inside the Update that added it; no Update or LateUpdate before its Start.
    EXPECT_EQ(Take(), (Log{"host.Update", "late.Awake", "late.OnEnable", "host.LateUpdate", "present"}));
    rt.Frame(1.0 / 60);
    // Pending Starts run before the Update phase, so late starts ahead of host's Update although
    // it was created after host.
    EXPECT_EQ(Take(), (Log{"late.Start", "host.Update", "late.Update", "host.LateUpdate", "late.LateUpdate",
                           "present"}));
}

TEST_F(LifecycleTest, DeactivatingDisablesAndStopsSequencesButDisablingKeepsThem) {
    Probe& p = AddProbe("p");
    rt.Frame(1.0 / 60);
    bool gone = false;
    // Runs at once up to its first wait, so the Sentinel already exists when the component is
    // disabled.
    p.StartSequence(Forever(&gone));
    Take();

    // A disabled component stops updating, yet its sequences go on.
    p.SetEnabled(false);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "present"}));
    EXPECT_FALSE(gone);
    p.SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"p.OnEnable"}));

    p.gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Log{"p.OnDisable"}));
    EXPECT_TRUE(gone);
    // No frame has passed since SetActive: deactivating destroys the object's sequences inside the
    // call rather than at the next frame.
    EXPECT_EQ(rt.sequences().Running(), 0u);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Log{"present"}));

    // Coming back enables again; Awake and Start ran once and do not repeat.
    p.gameObject().SetActive(true);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Log{"p.OnEnable", "p.Update", "p.LateUpdate", "present"}));
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAndEmptiesRefs) {
    Probe& parent = AddProbe("parent");
    Probe& child = AddProbe("child");
    child.gameObject().SetParent(&parent.gameObject());
    Probe& lone = AddProbe("lone");
    rt.Frame(1.0 / 60);
    Take();

    // Taken while the component lives, because the Ref is what can be asked afterwards: it turns
    // empty when its target is destroyed.
    Ref<Probe> loneRef = lone.refAs<Probe>();
    Ref<GameObject> loneObject = lone.gameObject().ref();
    rt.Destroy(lone);
    EXPECT_EQ(Take(), (Log{"lone.OnDisable", "lone.OnDestroy"}));
    EXPECT_FALSE(loneRef);
    // Destroying a component leaves its object.
    EXPECT_TRUE(loneObject);

    Ref<Component> childRef = child.ref();
    Ref<GameObject> parentObject = parent.gameObject().ref();
    // Destroyed from its own Update: no LateUpdate after it, and the child goes with it.
    parent.onUpdate = [this](Probe& p) { rt.Destroy(p.gameObject()); };
    rt.Frame(1.0 / 60);
    // The parent's component is disabled and destroyed before the child's. The child gets no
    // Update in this frame, even though it had been due for one after the parent.
    EXPECT_EQ(Take(), (Log{"parent.Update", "parent.OnDisable", "parent.OnDestroy", "child.OnDisable",
                           "child.OnDestroy", "present"}));
    EXPECT_FALSE(parentObject);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(rt.Find("parent"), nullptr);
    EXPECT_EQ(rt.Find("child"), nullptr);
}

TEST_F(LifecycleTest, DontDestroyOnLoadObjectsSurviveASceneChange) {
    rt.RegisterScene("A", [this](Runtime& r) {
        // The scene being built is already the active one, so the builder can look up its own
        // objects there.
        for (const char* name : {"keeper", "local"}) r.CreateObject(name).AddComponent<Probe>(&log);
        r.DontDestroyOnLoad(*r.activeScene()->Find("keeper"));
    });
    rt.RegisterScene("B", [](Runtime&) {});
    rt.LoadScene("A");
    rt.Frame(1.0 / 60);
    Ref<GameObject> keeper = rt.Find("keeper")->ref();
    Ref<GameObject> local = rt.Find("local")->ref();
    Take();

    rt.LoadScene("B");
    rt.Frame(1.0 / 60);
    // The old scene is torn down before the frame's updates. keeper only goes on updating: moving
    // to the persistent scene neither disables it nor wakes it again.
    EXPECT_EQ(Take(),
              (Log{"local.OnDisable", "local.OnDestroy", "keeper.Update", "keeper.LateUpdate", "present"}));
    EXPECT_FALSE(local);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(&keeper->scene(), &rt.persistentScene());
    EXPECT_EQ(rt.activeScene()->name, "B");
    EXPECT_EQ(rt.Find("keeper"), keeper.Get());
}

TEST_F(LifecycleTest, ChildrenMadeUnderAKeptObjectAfterItWasKeptGoWithItOnTheNextCall) {
    GameObject* late = nullptr;
    rt.RegisterScene("A", [&late](Runtime& r) {
        GameObject& root = r.CreateObject("root");
        r.DontDestroyOnLoad(root);
        late = &r.CreateObject("late");
        late->SetParent(&root);
        // late became a child after the first call, so this second call on the same root has to
        // take it along. Repeating the call on an object that is already kept is allowed.
        r.DontDestroyOnLoad(root);
    });
    rt.RegisterScene("B", [](Runtime&) {});
    // Unlike LoadScene, this has run the builder by the time it returns, so late is set for the
    // next line.
    rt.LoadSceneNow("A");
    Ref<GameObject> child = late->ref();
    rt.LoadScene("B");
    rt.Frame(1.0 / 60);
    ASSERT_TRUE(child);
    EXPECT_EQ(&child->scene(), &rt.persistentScene());
}

TEST_F(LifecycleTest, AnObjectMadeUnderAPersistentOneOutlivesTheSceneItWasMadeIn) {
    rt.RegisterScene("A", [this](Runtime& r) {
        GameObject& root = r.CreateObject("root");
        r.DontDestroyOnLoad(root);
        // Made after the root went to the persistent scene, in the scene being built.
        GameObject& page = r.CreateObject("page");
        // Here DontDestroyOnLoad is not called again: having a persistent parent is enough to keep
        // the page when its scene goes.
        page.SetParent(&root);
        page.AddComponent<Probe>(&log);
    });
    rt.RegisterScene("B", [](Runtime&) {});
    rt.LoadScene("A");
    rt.Frame(1.0 / 60);
    Ref<GameObject> page = rt.Find("page")->ref();
    Take();

    rt.LoadScene("B");
    rt.Frame(1.0 / 60);
    rt.Frame(1.0 / 60);
    ASSERT_TRUE(page);
    EXPECT_EQ(&page->scene(), &rt.persistentScene());
    // Two frames are checked so that the page is seen to update exactly once in each after
    // changing scenes, neither dropped nor called twice.
    EXPECT_EQ(Take(), (Log{"page.Update", "page.LateUpdate", "present", "page.Update", "page.LateUpdate", "present"}));
}

// A probe of a given place in the phases.
class Ordered : public Probe {
public:
    Ordered(Log* order, int place) : Probe(order), place(place) {}
    // The runtime sorts both update phases by this number, lower first. Plain probes keep the
    // default, which falls between kRules and kCamera.
    int UpdateOrder() const override { return place; }

private:
    int place;
};

TEST_F(LifecycleTest, PhasesRunByUpdateOrderThenCreationWhateverTheBuilderOrder) {
    // Made in the wrong order on purpose: the camera first, the input source last.
    rt.CreateObject("camera").AddComponent<Ordered>(&log, update_order::kCamera);
    AddProbe("plain");
    rt.CreateObject("rules").AddComponent<Ordered>(&log, update_order::kRules);
    rt.CreateObject("input").AddComponent<Ordered>(&log, update_order::kInput);
    // The first frame also holds the Awake, OnEnable and Start entries; dropping them leaves a
    // frame of pure phases to compare.
    rt.Frame(1.0 / 60);
    Take();
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Take(), (Log{"input.Update", "rules.Update", "plain.Update", "camera.Update", "input.LateUpdate",
                           "rules.LateUpdate", "plain.LateUpdate", "camera.LateUpdate", "present"}));

    // Made during a phase, a component takes its place from the next frame on, ahead of
    // everything of a later order.
    Probe& host = *rt.Find("plain")->GetComponent<Probe>();
    host.onUpdate = [this](Probe& p) {
        rt.CreateObject("input2").AddComponent<Ordered>(&log, update_order::kInput);
        p.onUpdate = nullptr;
    };
    rt.Frame(1.0 / 60);
    Take();
    rt.Frame(1.0 / 60);
    // input2 has the same order as input, so creation decides between them: it comes after input
    // but ahead of rules, although rules is older.
    EXPECT_EQ(Take(), (Log{"input2.Start", "input.Update", "input2.Update", "rules.Update", "plain.Update", "camera.Update",
                           "input.LateUpdate", "input2.LateUpdate", "rules.LateUpdate", "plain.LateUpdate",
                           "camera.LateUpdate", "present"}));

    // Switched off for a frame and on again, a component comes back to its place among its equals.
    Probe& rules = *rt.Find("rules")->GetComponent<Probe>();
    Probe& rules2 = rt.CreateObject("rules2").AddComponent<Ordered>(&log, update_order::kRules);
    rt.Frame(1.0 / 60);
    rules.SetEnabled(false);
    rt.Frame(1.0 / 60);
    rules.SetEnabled(true);
    // Off and on again with no frame between, while rules above missed a whole frame; neither case
    // may change the order of the two.
    rules2.SetEnabled(false);
    rules2.SetEnabled(true);
    Take();
    rt.Frame(1.0 / 60);
    const Log frame = Take();
    // Only the two rules components matter here. Comparing positions demands that rules2 updates
    // directly after rules, with nothing in between.
    const auto first = std::find(frame.begin(), frame.end(), "rules.Update");
    EXPECT_EQ(std::next(first), std::find(frame.begin(), frame.end(), "rules2.Update"));
}

// Has no Update or LateUpdate of its own.
class Idle : public Component {};
// Derives from one that has none, and has them.
class Busy : public Idle {
public:
    // Its base class has neither hook, so whatever the runtime learns about Idle must not be
    // applied to this type.
    explicit Busy(Log* order) : log(order) {}

protected:
    void Update() override { log->push_back(gameObject().name + ".Update"); }
    void LateUpdate() override { log->push_back(gameObject().name + ".LateUpdate"); }

private:
    Log* log;
};
// Only a LateUpdate.
class LateOnly : public Component {
public:
    explicit LateOnly(Log* order) : log(order) {}

protected:
    void LateUpdate() override { log->push_back(gameObject().name + ".LateUpdate"); }

private:
    Log* log;
};

TEST_F(LifecycleTest, ComponentsWithoutAHookLeaveThatPhaseAndOthersKeepTheirs) {
    for (int i = 0; i < 3; ++i) rt.CreateObject("idle").AddComponent<Idle>();
    rt.CreateObject("busy").AddComponent<Busy>(&log);
    rt.CreateObject("late").AddComponent<LateOnly>(&log);
    for (int frame = 0; frame < 2; ++frame) {
        rt.Frame(1.0 / 60);
        // The second pass shows that the components with hooks are still called after the first
        // frame has run, when the runtime has already met each of these types.
        EXPECT_EQ(Take(), (Log{"busy.Update", "busy.LateUpdate", "late.LateUpdate", "present"}));
    }
    // Types already known to have nothing to do, and ones that do, made later.
    rt.CreateObject("idle").AddComponent<Idle>();
    rt.CreateObject("busy2").AddComponent<Busy>(&log);
    rt.CreateObject("late2").AddComponent<LateOnly>(&log);
    for (int frame = 0; frame < 2; ++frame) {
        rt.Frame(1.0 / 60);
        // All of these share the default order, so each phase follows creation: late was made
        // before busy2 and keeps its place ahead of it in LateUpdate.
        EXPECT_EQ(Take(), (Log{"busy.Update", "busy2.Update", "busy.LateUpdate", "late.LateUpdate",
                               "busy2.LateUpdate", "late2.LateUpdate", "present"}));
    }
}

} // namespace
} // namespace engine
