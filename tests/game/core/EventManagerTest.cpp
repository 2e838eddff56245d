/*
 * Tests two ways of passing messages between components: the EventManager bus, where handlers
 * subscribe under a text key, and GameEvent channels, which listeners register with directly.
 * Recorder components write what they hear from the bus into a shared journal, whose order shows
 * which handlers ran and when. The fixture puts a bus on an object that outlives scene loads; two
 * tests do without the fixture to cover a missing and a replaced bus. Compile-time checks fix
 * which event and payload types a raiser may combine.
 */
#include "engine/scene/Runtime.h"
#include "game/core/EventManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameEventListener.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <string>
#include <vector>

namespace topout {
namespace {

using engine::LogLevel;

// Writes "<name>:<payload>" into a shared journal for every event it hears.
class Recorder : public engine::Component {
public:
    std::string id;
    // Not owned. It must be set before the first event, since the handlers use it without a check;
    // MakeRecorder sets it.
    std::vector<std::string>* journal = nullptr;
    std::function<void(const std::string&)> extra;

    void OnEvent(const std::string& payload) {
        journal->push_back(id + ":" + payload);
        if (extra) extra(payload);
    }
    void OnOther(const std::string& payload) { journal->push_back(id + "/other:" + payload); }
};

class EventBusTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    // Opens before SetUp runs, so lines logged while the bus is made count as well.
    engine::ScopedLogCapture log;
    std::vector<std::string> journal;

    void SetUp() override {
        engine::GameObject& bus = rt.CreateObject("Bus");
        bus.AddComponent<EventManager>();
        rt.DontDestroyOnLoad(bus);
    }

    // The runtime owns the recorder, and the reference lasts until its object is destroyed. An
    // object made here goes with the next scene load unless DontDestroyOnLoad is called on it.
    Recorder& MakeRecorder(const std::string& id) {
        Recorder& r = rt.CreateObject(id).AddComponent<Recorder>();
        r.id = id;
        r.journal = &journal;
        return r;
    }
};

TEST_F(EventBusTest, DoubleSubscriptionRunsTwiceAndOneUnsubscribeRemovesBoth) {
    Recorder& a = MakeRecorder("a");
    // A repeated subscription is not merged: the list holds OnEvent twice, then OnOther, and runs
    // in that order.
    EventManager::SubscribeKey("X", &a, &Recorder::OnEvent);
    EventManager::SubscribeKey("X", &a, &Recorder::OnEvent);
    EventManager::SubscribeKey("X", &a, &Recorder::OnOther);
    EventManager::TriggerKey("X", "1");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:1", "a/other:1"}));

    // Same component, same method: both registrations go; the other method stays.
    EventManager::UnSubscribeKey("X", &a, &Recorder::OnEvent);
    journal.clear();
    EventManager::TriggerKey("X", "2");
    EXPECT_EQ(journal, (std::vector<std::string>{"a/other:2"}));
}

TEST_F(EventBusTest, SubscribeOnceKeepsOneRegistrationOfAComponentAndMethod) {
    Recorder& page = MakeRecorder("page");
    // Three rounds, as for a page enabled three times, must leave one entry. The method is part of
    // the identity, so OnOther below still gets its own.
    for (int enable = 0; enable < 3; ++enable) EventManager::SubscribeOnceKey("X", &page, &Recorder::OnEvent);
    EventManager::SubscribeOnceKey("X", &page, &Recorder::OnOther);
    EventManager::TriggerKey("X", "1");
    EXPECT_EQ(journal, (std::vector<std::string>{"page:1", "page/other:1"}));
}

TEST_F(EventBusTest, TriggerWalksTheListAsItStoodWhenItBegan) {
    Recorder& a = MakeRecorder("a");
    Recorder& b = MakeRecorder("b");
    Recorder& late = MakeRecorder("late");
    // The first trigger walks a and b. Although a's handler removes b and adds late, b still runs
    // and late waits for the next trigger, when the list is a, late.
    a.extra = [&](const std::string&) {
        EventManager::SubscribeKey("X", &late, &Recorder::OnEvent);
        EventManager::UnSubscribeKey("X", &b, &Recorder::OnEvent);
    };
    EventManager::SubscribeKey("X", &a, &Recorder::OnEvent);
    EventManager::SubscribeKey("X", &b, &Recorder::OnEvent);

    EventManager::TriggerKey("X", "1");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));

    a.extra = nullptr;
    journal.clear();
    EventManager::TriggerKey("X", "2");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "late:2"}));
}

TEST_F(EventBusTest, HandlersRunInOrderWithNestedTriggersInBetween) {
    Recorder& a = MakeRecorder("a");
    Recorder& b = MakeRecorder("b");
    Recorder& inner = MakeRecorder("inner");
    // The trigger on Y runs to its end inside a's handler, before b gets X; nothing is queued.
    a.extra = [](const std::string&) { EventManager::TriggerKey("Y", "nested"); };
    EventManager::SubscribeKey("X", &a, &Recorder::OnEvent);
    EventManager::SubscribeKey("X", &b, &Recorder::OnEvent);
    EventManager::SubscribeKey("Y", &inner, &Recorder::OnEvent);
    EventManager::TriggerKey("X", "p");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:p", "inner:nested", "b:p"}));
}

TEST_F(EventBusTest, UnknownNameDoesNothingAndLogsNothing) {
    EventManager::TriggerKey("NOBODY_LISTENS", "x");
    EventManager::UnSubscribeKey("NOBODY_LISTENS", &MakeRecorder("a"), &Recorder::OnEvent);
    EXPECT_TRUE(log.sink.Lines().empty());
}

TEST_F(EventBusTest, DestroyedHandlersAreSkippedAndDisabledOnesStillRun) {
    rt.RegisterScene("Area", [](engine::Runtime&) {});
    rt.RegisterScene("Other", [](engine::Runtime&) {});
    rt.LoadSceneNow("Area");
    Recorder& gone = MakeRecorder("gone");
    Recorder& off = MakeRecorder("off");
    // off is disabled and also belongs to Area, so the scene change below takes it along with
    // gone. The disabled case proper comes later, with a recorder that stays alive.
    off.SetEnabled(false);
    EventManager::SubscribeKey("X", &gone, &Recorder::OnEvent);
    EventManager::SubscribeKey("X", &off, &Recorder::OnEvent);

    rt.LoadScene("Other");
    // The change asked for by LoadScene is carried out by this frame, which destroys both
    // recorders without anyone having unsubscribed them.
    rt.Frame(1.0 / 60);
    Recorder& stays = MakeRecorder("stays");
    EventManager::SubscribeKey("X", &stays, &Recorder::OnEvent);
    EventManager::TriggerKey("X", "1");
    EXPECT_EQ(journal, (std::vector<std::string>{"stays:1"}));
    // The new subscription dropped the dead ones.
    EXPECT_EQ(EventManager::instance()->eventDictionary->at("X")->size(), 1u);

    Recorder& disabled = MakeRecorder("disabled");
    disabled.SetEnabled(false);
    EventManager::SubscribeKey("Z", &disabled, &Recorder::OnEvent);
    EventManager::TriggerKey("Z", "2");
    EXPECT_EQ(journal.back(), "disabled:2");
}

TEST_F(EventBusTest, DeadHandlersAreDroppedWhenSkippedEvenByATriggerThatChangesTheList) {
    rt.RegisterScene("Area", [](engine::Runtime&) {});
    rt.LoadSceneNow("Area");
    Recorder& shell = MakeRecorder("shell");
    // shell and late must live through the reload; the gone recorders are left in the scene on
    // purpose.
    rt.DontDestroyOnLoad(shell.gameObject());
    Recorder& late = MakeRecorder("late");
    rt.DontDestroyOnLoad(late.gameObject());
    EventManager::SubscribeKey("X", &shell, &Recorder::OnEvent);
    for (int i = 0; i < 3; ++i) EventManager::SubscribeKey("X", &MakeRecorder("gone"), &Recorder::OnEvent);
    EventManager::SubscribeKey("Y", &MakeRecorder("goneY"), &Recorder::OnEvent);
    // Four on X (shell and three gone) and one on Y.
    EXPECT_EQ(EventManager::HandlerCount(), 5u);

    rt.LoadScene("Area");
    rt.Frame(1.0 / 60);
    // The shell's handler subscribes another one in the middle of the walk.
    shell.extra = [&](const std::string&) { EventManager::SubscribeKey("X", &late, &Recorder::OnEvent); };
    EventManager::TriggerKey("X", "1");
    EXPECT_EQ(journal, (std::vector<std::string>{"shell:1"}));
    // Three dead entries leave and late joins: 4 - 3 + 1 = 2.
    EXPECT_EQ(EventManager::instance()->eventDictionary->at("X")->size(), 2u);
    shell.extra = nullptr;
    EventManager::TriggerKey("X", "2");
    EXPECT_EQ(journal, (std::vector<std::string>{"shell:1", "shell:2", "late:2"}));
    // Nobody alive hears Y. Triggering it still drops goneY, so the total falls from 3 to 2.
    EventManager::TriggerKey("Y", "3");
    EXPECT_EQ(EventManager::HandlerCount(), 2u);
}

TEST_F(EventBusTest, PersistentBusKeepsSubscriptionsAcrossLoads) {
    Recorder& shell = MakeRecorder("shell");
    rt.DontDestroyOnLoad(shell.gameObject());
    // START_CLIMB is a fixed event: raised without a payload, it delivers its own text.
    EventManager::Subscribe(EventManager::START_CLIMB, &shell, &Recorder::OnEvent);
    rt.RegisterScene("Area", [](engine::Runtime&) {});
    rt.LoadScene("Area");
    rt.Frame(1.0 / 60);
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    EXPECT_EQ(journal, (std::vector<std::string>{"shell:START_CLIMB"}));
}

TEST(EventBusWithoutBus, SubscribeAndTriggerLogOneErrorEachUnsubscribeIsSilent) {
    engine::Runtime rt;
    engine::ScopedLogCapture log;
    std::vector<std::string> journal;
    Recorder& r = rt.CreateObject("r").AddComponent<Recorder>();
    r.journal = &journal;
    const std::string missing = "There needs to be one active EventManager in the scene.";

    EventManager::SubscribeKey("X", &r, &Recorder::OnEvent);
    ASSERT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_EQ(log.sink.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.sink.Lines()[0].text, missing);
    EventManager::TriggerKey("X", "1");
    EXPECT_EQ(log.sink.Count(missing), 2);
    // Unsubscribing without a bus must not add a line, so the count stays at the two from
    // subscribing and triggering.
    EventManager::UnSubscribeKey("X", &r, &Recorder::OnEvent);
    EXPECT_EQ(log.sink.Lines().size(), 2u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(EventManager::instance(), nullptr);
}

TEST(EventBusWithoutBus, ADestroyedBusIsReplacedByANewEmptyOne) {
    engine::Runtime rt;
    std::vector<std::string> journal;
    engine::GameObject& first = rt.CreateObject("Bus1");
    first.AddComponent<EventManager>();
    Recorder& r = rt.CreateObject("r").AddComponent<Recorder>();
    r.id = "r";
    r.journal = &journal;
    EventManager::SubscribeKey("X", &r, &Recorder::OnEvent);
    // r stays alive and no frame runs in between, so the silence comes from the new bus having no
    // subscriptions, not from a dead handler.
    rt.Destroy(first);
    rt.CreateObject("Bus2").AddComponent<EventManager>();
    EventManager::TriggerKey("X", "1");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(EventManager::instance()->gameObject().name, "Bus2");
}

TEST(EventNames, KeysAreDistinctAndTheRenamedOnesKeepTheirWireNames) {
    const std::vector<std::pair<std::string, std::string>> renamed = {
        {EventManager::TIMER_PENALTY.key, "PENALTY"},    {EventManager::POPUP_MESSAGE.key, "MESSAGE"},
        {EventManager::CAMERA_TRANSITION.key, "CAMERA_TRANSITION_START"},
        {EventManager::PLAY_SOUND.key, "SOUND"},         {EventManager::SHOW_HOWTO.key, "HOWTO"},
        {EventManager::PLAYER_MOVE.key, "MOVE"},
    };
    for (const auto& [key, expected] : renamed) EXPECT_EQ(key, expected);

    // The list is kept by hand, so a new event is covered only once it is added here.
    const std::vector<std::string> keys = {
        EventManager::MENU_TRANSITION_STARTED.key, EventManager::MENU_TRANSITION_COMPLETE.key,
        EventManager::AREA_SELECTED.key, EventManager::ROUTE_SELECTED.key, EventManager::ROUTE_STARTED.key,
        EventManager::ROUTE_COMPLETE.key, EventManager::ROUTE_ABORTED.key,
        EventManager::PLAYER_RESET_TO_LAST_SAVEHOLD.key, EventManager::START_CLIMB.key,
        EventManager::MODAL_SHOW.key, EventManager::MODAL_HIDE.key, EventManager::VIRTUAL_BUTTONS_TOGGLE.key,
        EventManager::MUSIC_TOGGLE.key, EventManager::SOUND_TOGGLE.key, EventManager::HOLDS_TOGGLE.key,
        EventManager::PAUSE_GAME.key, EventManager::SCENE_CHANGE_STARTED.key,
        EventManager::SCENE_CHANGE_COMPLETE.key, EventManager::ENABLE_VISTA.key, EventManager::DISABLE_VISTA.key,
        EventManager::TOGGLE_VISTA_VIEW.key, EventManager::TIMER_PENALTY.key, EventManager::PROGRESS_UPDATE.key,
        EventManager::POPUP_MESSAGE.key, EventManager::CAMERA_TRANSITION.key, EventManager::PLAY_SOUND.key,
        EventManager::START_FALL.key, EventManager::SHOW_HOWTO.key, EventManager::PLAYER_MOVE.key,
    };
    // A set drops duplicates, so equal sizes mean no two keys match. Two events with one key would
    // reach each other's handlers.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

// What a raiser may hand the bus: a declared event with its kind of payload, nothing else.
template <class Event, class... Payload>
constexpr bool kRaisable = requires(const Event& event, Payload... payload) {
    EventManager::TriggerEvent(event, payload...);
};
static_assert(kRaisable<BusEvent<TextPayload>, std::string>);
static_assert(!kRaisable<const char*, const char*>, "a key's text is no event");
static_assert(!kRaisable<std::string, std::string>, "a key's text is no event");
static_assert(kRaisable<BusEvent<TogglePayload>, bool>);
// A pointer converts to bool implicitly and any non-null one gives true, so the bus has to refuse
// it itself.
static_assert(!kRaisable<BusEvent<TogglePayload>, const char*>, "\"False\" would read as on");
static_assert(kRaisable<BusEvent<PausePayload>, PauseChange>);
static_assert(!kRaisable<BusEvent<PausePayload>, const char*>);
static_assert(kRaisable<BusEvent<FixedPayload>>);
static_assert(!kRaisable<BusEvent<FixedPayload>, const char*>, "a fixed event carries its own text");
static_assert(kRaisable<BusEvent<SoundPayload>, GameSound>);
static_assert(!kRaisable<BusEvent<SoundPayload>, const char*>, "a sound is one the game has");
// A braced argument has no type to pass as Event, so kRaisable cannot test it; the ban on implicit
// conversion is checked here instead.
static_assert(!std::is_convertible_v<const char*, BusEvent<TextPayload>>, "a braced key is no event");

// A raiser names the meaning (on, resume, nothing at all); the handlers read the texts the
// journal has always shown.
TEST_F(EventBusTest, TogglesPausesAndFixedEventsTravelAsTheirTexts) {
    Recorder& r = MakeRecorder("r");
    // Subscribes by the wire names, so TIMER_PENALTY arrives under PENALTY and PLAY_SOUND under
    // SOUND.
    for (const char* key : {"SOUND_TOGGLE", "PAUSE_GAME", "START_CLIMB", "ROUTE_ABORTED", "PENALTY", "SOUND"})
        EventManager::SubscribeKey(key, &r, &Recorder::OnEvent);
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, true);
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, false);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Pause);
    EventManager::TriggerEvent(EventManager::PAUSE_GAME, PauseChange::Resume);
    EventManager::TriggerEvent(EventManager::START_CLIMB);
    EventManager::TriggerEvent(EventManager::ROUTE_ABORTED);
    EventManager::TriggerEvent(EventManager::TIMER_PENALTY);
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::ClickAlt);
    EventManager::TriggerEvent(EventManager::PLAY_SOUND, GameSound::JumpLand);
    // Both pause changes use the key PAUSE_GAME and differ in payload. ROUTE_ABORTED delivers an
    // empty text. The sound texts follow no single spelling rule: ClickAlt gives CLICK_ALT,
    // JumpLand gives JUMPLAND.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:True", "r:False", "r:PAUSE_GAME", "r:UNPAUSE_GAME",
                                                 "r:START_CLIMB", "r:", "r:PENALTY", "r:CLICK_ALT",
                                                 "r:JUMPLAND"}));
}

// ---------------------------------------------------------------- channels

class ChannelTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    // Initialised from rt, so rt must be declared first.
    GameEvent& channel = rt.Asset<GameEvent>("channel");
    std::vector<std::string> order;

    GameEventListener& Listen(const std::string& id) {
        // Fields are set before the listener wakes and registers.
        engine::Runtime::Batch batch(rt);
        // Without the batch the listener would wake while gameEvent is still unset and miss its
        // registration.
        GameEventListener& l = rt.CreateObject(id).AddComponent<GameEventListener>();
        l.gameEvent = &channel;
        // id is captured by copy because the response outlives the call.
        l.response.push_back([this, id] { order.push_back(id); });
        return l;
    }
};

TEST_F(ChannelTest, RaiseRunsFromTheLastListenerDownAndSurvivesSelfRemoval) {
    GameEventListener& a = Listen("A");
    GameEventListener& b = Listen("B");
    Listen("C");
    // Runs after B's own entry is written, and takes B out of the channel during the raise.
    // Walking downwards, a removal shifts only entries already visited, so A is not missed.
    b.response.push_back([&b] { b.SetEnabled(false); });
    channel.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
    order.clear();
    channel.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A"}));

    rt.Destroy(a.gameObject());
    order.clear();
    channel.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"C"}));
}

TEST_F(ChannelTest, TwiceRegisteredRunsTwiceAndUnregisterRemovesFirstOnly) {
    GameEventListener& a = Listen("A");
    // Waking has registered A once already; this adds a second entry.
    channel.RegisterListener(&a);
    channel.Raise();
    EXPECT_EQ(order.size(), 2u);
    channel.UnregisterListener(&a);
    order.clear();
    channel.Raise();
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(ChannelTest, AssetsAreSharedByName) {
    // Compares addresses: the same name gives the same object, which is how separate components
    // can meet on one channel.
    EXPECT_EQ(&rt.Asset<GameEvent>("channel"), &channel);
    EXPECT_NE(&rt.Asset<GameEvent>("another"), &channel);
}

} // namespace
} // namespace topout
