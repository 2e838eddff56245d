// One move of the assembled climb, hop by hop, as the architecture notes walk it: the key, the
// input channel, the referee's verdict and sound, the animation's start, the count, the clip's
// end and the commit. The wiring of the area scene decides this order; a listener appended in
// the wrong place shows here.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/core/Channels.h"
#include "game/core/EventManager.h"
#include "scenes/Scenes.h"
#include "tests/engine/input/QueuedInput.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace topout {
namespace {

// Writes the log's lines into the journal, so they fall in between the events they caused.
class JournalSink : public engine::LogSink {
public:
    explicit JournalSink(std::vector<std::string>& into) : entries(into) {}
    void Write(engine::LogLevel, std::string_view text) override { entries.push_back("log:" + std::string(text)); }

private:
    std::vector<std::string>& entries;
};

TEST(MoveWalkTest, AHandMoveOffTheStartRunsThroughTheClimbInOrder) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    test_support::QueuedInput device;
    rt.SetPlatform(&device);
    rt.input.deviceKind = engine::DeviceKind::Desktop;
    scenes::RegisterScenes(rt);
    scenes::SkipTutorial(rt);
    scenes::RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(scenes::kStartScene);
    for (int i = 0; i < 400; ++i) rt.Frame(1.0 / 60);
    auto& moveData = rt.Asset<MoveData>("MoveData");
    ASSERT_TRUE(moveData.CanMove()) << "the climb has started";

    auto& journal = rt.CreateObject("Journal").AddComponent<flow_test::BusJournal>();
    journal.Follow({EventManager::PLAY_SOUND, EventManager::PLAYER_MOVE, EventManager::ENABLE_VISTA,
                    EventManager::DISABLE_VISTA});
    for (ChannelName channel : {channels::Input, channels::BeginAnimation, channels::MoveCounterUpdate,
                                channels::ClipEnd, channels::AnimationOver, channels::SaveHold})
        journal.FollowChannel(Channel(rt, channel), channel.name);
    JournalSink sink(journal.entries);
    engine::Log::AddSink(&sink);

    // The hands leave the start hold (a save hold) for the hold on their right.
    device.next.push_back([](engine::Input& input) { input.SetKey(engine::Key::Right, true); });
    rt.Frame(1.0 / 60);
    device.next.push_back([](engine::Input& input) { input.SetKey(engine::Key::Right, false); });
    for (int i = 0; i < 120; ++i) rt.Frame(1.0 / 60);
    engine::Log::RemoveSink(&sink);

    const std::vector<std::string> hops = {"Input",
                                           "log:Go for it!",
                                           "SOUND:MOVE",
                                           "MOVE:MOVE",
                                           "log:execute move",
                                           "log:Begin move",
                                           "BeginAnimation",
                                           "MoveCounterUpdate",
                                           "ClipEnd",
                                           "AnimationOver",
                                           "log:controller: animation over",
                                           "DISABLE_VISTA:True",
                                           "log:Movement successfully completed"};
    std::vector<std::string> seen;
    std::copy_if(journal.entries.begin(), journal.entries.end(), std::back_inserter(seen), [&](const std::string& e) {
        return std::find(hops.begin(), hops.end(), e) != hops.end();
    });
    EXPECT_EQ(seen, hops);
    EXPECT_FALSE(journal.Has("SaveHold")) << "only arriving on a save hold saves";
    EXPECT_EQ(rt.Asset<PositionData>("PositionData").hands(), (engine::Vector3{2, 1, 0}));
}

} // namespace
} // namespace topout
