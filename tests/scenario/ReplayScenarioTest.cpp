// A climb with a fall and a jump, watched again from the success page, and the ghost it leaves
// for the next attempt; played headless from start-up in-process.

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/Text.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/PositionData.h"
#include "game/menus/result/SuccessMenuManager.h"
#include "game/replay/ReplayDirector.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/Replayer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace scenario_test {
namespace {

// A tiny hold right of the start (3 s, then a fall back to the start), and a gap above the start
// that only a jump crosses; one move from there to the top.
const RouteSpec kFallAndJump{"fall_and_jump", "IslandSpikes", {"060", "040", "000", "071", "040"}, {6, 5, 4}};
// Fourteen stars from earlier climbs open IslandSpikes and its jumps.
const std::vector<SaveEntry> kEarlier = {{"earlier_a", 3, 1, 5, true, true}, {"earlier_b", 3, 1, 5, true, true},
                                         {"earlier_c", 3, 1, 5, true, true}, {"earlier_d", 3, 1, 5, true, true},
                                         {"earlier_e", 2, 2, 8, true, false}};

using Cells = std::vector<engine::Vector2>;

void AddCell(Cells& cells, engine::Vector3 at) {
    // Only whole cells count: a falling climber passes between them.
    if (at.x != std::floor(at.x) || at.y != std::floor(at.y)) return;
    const engine::Vector2 cell{at.x, at.y};
    if (cells.empty() || !(cells.back() == cell)) cells.push_back(cell);
}

struct HeadlessRun {
    fs::path data;
    fs::path content;
    // Called every frame with the runtime.
    std::function<void(engine::Runtime&)> watch;
    std::string route = kFallAndJump.id;
    void Play(const Timeline& input, double seconds) {
        const headless::TimelineParse script = headless::ParseTimeline(input.Text(), "replay");
        ASSERT_TRUE(script.ok()) << script.error->ToString();
        engine::Runtime rt(RunOptions(data, content));
        rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
        rt.input.screenSize = {540, 960};
        headless::HeadlessPlatform platform(script.events);
        rt.SetPlatform(&platform);
        scenes::RegisterScenes(rt);
        scenes::RequestRoute(rt, route);
        rt.LoadSceneNow(scenes::kStartScene);
        while (rt.time().unscaledTime < seconds) {
            rt.Frame(1.0 / 60);
            watch(rt);
        }
        rt.dataFolder().Drain();
        rt.SetPlatform(nullptr);
    }
};

Timeline FallThenJump() {
    Timeline input;
    input.Taps(4.5, "right");
    // Back on the start after the fall: a jump of two up, then the top.
    input.Key(10, "space", true);
    input.Taps(10.1, "up");
    input.Key(10.3, "space", false);
    input.Taps(11.5, "up");
    return input;
}

TEST(ReplayScenario, TheReplayClimberReachesTheCellsOfTheClimbInOrderAndTheGhostRepeatsIt) {
    ScratchFolder folder;
    WriteContent(folder / "content", {kFallAndJump});
    WriteFile(folder / "data" / "saveGameJson.json", SaveFileText(kEarlier));
    engine::ScopedLogCapture log;

    Cells climbed, replayed;
    bool pressed = false, closed = false;
    topout::Replayer* recorder = nullptr;
    HeadlessRun run{folder / "data", folder / "content", {}};
    run.watch = [&](engine::Runtime& rt) {
        auto* director = topout::ReplayDirector::Active();
        if (!director) return;
        recorder = director->recorder;
        const auto& positions = rt.Asset<topout::PositionData>("PositionData");
        if (!pressed && rt.time().unscaledTime > 4) AddCell(climbed, positions.primaryPosition);
        if (pressed && !closed) AddCell(replayed, recorder->player->transform().position());
        if (!pressed && rt.time().unscaledTime >= 16) {
            rt.Find(topout::SuccessMenuManager::kMenuName)->GetComponent<topout::SuccessMenuManager>()->replayBtn->Press();
            pressed = true;
            EXPECT_TRUE(director->showing());
            EXPECT_FALSE(rt.Asset<topout::MoveData>("MoveData").CanMove()) << "the hidden climber stays put";
        }
        // Let the replay run its course, then step past both ends.
        if (pressed && !closed && rt.time().unscaledTime >= 30) {
            const int last = static_cast<int>(recorder->replayMoves.size()) - 1;
            EXPECT_EQ(recorder->currentIndex, last);
            EXPECT_FALSE(recorder->replaying);
            recorder->Next();
            EXPECT_EQ(recorder->currentIndex, last);
            for (int i = 0; i <= last + 1; ++i) recorder->Prev();
            EXPECT_EQ(recorder->currentIndex, 0);
            auto* success = rt.Find(topout::SuccessMenuManager::kMenuName)->GetComponent<topout::SuccessMenuManager>();
            success->replayCloseBtn->Press();
            EXPECT_FALSE(director->showing());
            closed = true;
        }
    };
    Timeline input = FallThenJump();
    run.Play(input, 31);

    const Cells expected{{1, 1}, {2, 1}, {1, 1}, {1, 3}, {1, 4}};
    EXPECT_EQ(climbed, expected);
    EXPECT_EQ(replayed, expected);
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(log.sink.Contains("end of replay"));
    const fs::path ghostFile = folder / "data" / "replays" / "fall_and_jump.json";
    ASSERT_TRUE(fs::exists(ghostFile));
    topout::ReplayFile kept;
    std::string error;
    ASSERT_TRUE(topout::ParseReplay(ReadFile(ghostFile), kept, error)) << error;
    EXPECT_EQ(kept.moves, 2);
    std::vector<std::string> animations;
    for (const topout::ReplayMove& step : kept.steps) animations.push_back(step.animation);
    ASSERT_EQ(animations.size(), 6u) << ::testing::PrintToString(animations);
    EXPECT_EQ(animations[2], "falling");
    EXPECT_EQ(animations[3], "dyno_vert_2");

    // The next attempt: the ghost sets off with the first move and climbs the same cells.
    Cells ghosted;
    HeadlessRun again{folder / "data", folder / "content", {}};
    bool shown = false;
    again.watch = [&](engine::Runtime&) {
        auto* director = topout::ReplayDirector::Active();
        if (!director || !director->ghostLoaded()) return;
        shown = true;
        AddCell(ghosted, director->ghost->player->transform().position());
    };
    Timeline slow;
    slow.Taps(4.5, "right");
    again.Play(slow, 14);
    EXPECT_TRUE(shown);
    EXPECT_EQ(ghosted, expected);
}

// Hands onto a tiny hold (3 s), the feet up under them, the hands on, the feet, the top.
const RouteSpec kTimedStep{"timed_step", "Alpine", {"060", "030", "010", "070", "040"}, {5, 4, 3}};

TEST(ReplayScenario, TheReplayCountsItsOwnMovesAndShowsItsHoldTimerAsItStoodAtEachStep) {
    ScratchFolder folder;
    WriteContent(folder / "content", {kTimedStep});
    std::vector<std::string> counts;
    float fillOnTiny = 0, fillOnTop = 0;
    bool pressed = false;
    HeadlessRun run{folder / "data", folder / "content", {}, kTimedStep.id};
    run.watch = [&](engine::Runtime& rt) {
        auto* director = topout::ReplayDirector::Active();
        if (!director) return;
        if (!pressed && rt.time().unscaledTime >= 12) {
            rt.Find(topout::SuccessMenuManager::kMenuName)->GetComponent<topout::SuccessMenuManager>()->replayBtn->Press();
            pressed = true;
        }
        if (!director->showing()) {
            EXPECT_FALSE(director->counterObject->activeInHierarchy());
            return;
        }
        EXPECT_TRUE(director->timerObject->activeInHierarchy());
        if (counts.empty() || counts.back() != director->counterText->text) counts.push_back(director->counterText->text);
        const topout::Replayer& replay = *director->recorder;
        const size_t shown = static_cast<size_t>(std::max(replay.currentIndex, 0));
        if (shown >= replay.replayMoves.size()) return;
        const topout::ReplayMove& step = replay.replayMoves[shown];
        // A step shows the countdown of the hold it takes the hands to (the timer moves there as
        // the move begins), as it stood when the step began.
        if (step.endPosHands.y == 4) fillOnTop = std::max(fillOnTop, replay.TimerFill());
        if (step.endPosHands.y != 2) return;
        fillOnTiny = std::max(fillOnTiny, replay.TimerFill());
        // The ring goes where the step takes the hands.
        EXPECT_EQ(director->timerObject->transform().position(),
                  (engine::Vector3{step.endPosHands.x, step.endPosHands.y, topout::Replayer::kTimerDepth}));
    };
    Timeline input;
    input.Taps(4.5, "up w up w up");
    run.Play(input, 22);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(counts, (std::vector<std::string>{"Moves: 1", "Moves: 2", "Moves: 3", "Moves: 4", "Moves: 5"}));
    EXPECT_GT(fillOnTiny, 0.2f) << "the countdown as it ran on the tiny hold";
    EXPECT_EQ(fillOnTop, 0) << "the top hold has no countdown";
}

// The viewer plays the climb at the pace of its moves, not the time the climber stood still
// (three seconds on the tiny hold, more before the jump); x2 halves that, and the pause button
// says play while paused.
TEST(ReplayScenario, TheViewerPlaysAtMovePaceAtThreeSpeedsAndItsPauseButtonOffersPlay) {
    struct Watch {
        double pressed = -1, ended = -1, recordedSpan = 0;
        bool checkedButtons = false;
    };
    std::vector<Watch> watched;
    for (const float speed : {1.0f, 2.0f}) {
        ScratchFolder folder;
        WriteContent(folder / "content", {kFallAndJump});
        WriteFile(folder / "data" / "saveGameJson.json", SaveFileText(kEarlier));
        Watch w;
        HeadlessRun run{folder / "data", folder / "content", {}};
        run.watch = [&](engine::Runtime& rt) {
            auto* director = topout::ReplayDirector::Active();
            engine::GameObject* menu = rt.Find(topout::SuccessMenuManager::kMenuName);
            if (!director || !menu) return;
            auto* success = menu->GetComponent<topout::SuccessMenuManager>();
            topout::Replayer& recorder = *director->recorder;
            auto label = [](const engine::Button* button) {
                return button->gameObject().GetComponent<engine::ButtonGraphic>()->label;
            };
            const double now = rt.time().unscaledTime;
            if (w.pressed < 0 && now >= 16) {
                success->replayBtn->Press();
                recorder.SetPlaybackSpeed(speed);
                w.pressed = now;
                w.recordedSpan = recorder.replayMoves.back().timeDelta;
            } else if (w.pressed >= 0 && w.ended < 0 && !recorder.replaying) {
                w.ended = now;
            } else if (w.ended >= 0 && !w.checkedButtons && now > w.ended + 0.5) {
                w.checkedButtons = true;
                // At the end it offers play; a step back and play, and it plays on.
                EXPECT_EQ(label(success->replayPauseBtn), "Play");
                recorder.Prev();
                success->replayPauseBtn->Press();
                EXPECT_TRUE(recorder.playing());
                rt.Frame(1.0 / 60);
                EXPECT_EQ(label(success->replayPauseBtn), "||");
                success->replayPauseBtn->Press();
                EXPECT_FALSE(recorder.playing());
                // The speed goes round x1, x2, x4.
                const std::string first = label(success->replaySpeedBtn);
                std::vector<std::string> seen;
                for (int i = 0; i < 3; ++i) {
                    success->replaySpeedBtn->Press();
                    rt.Frame(1.0 / 60);
                    seen.push_back(label(success->replaySpeedBtn));
                }
                EXPECT_EQ(seen.back(), first) << "three presses come round again";
                std::sort(seen.begin(), seen.end());
                EXPECT_EQ(seen, (std::vector<std::string>{"x1", "x2", "x4"}));
            }
        };
        run.Play(FallThenJump(), 26);
        ASSERT_GE(w.ended, 0) << "x" << speed << ": the replay never ended";
        EXPECT_TRUE(w.checkedButtons);
        watched.push_back(w);
    }
    const double atOne = watched[0].ended - watched[0].pressed, atTwo = watched[1].ended - watched[1].pressed;
    std::printf("replay of a %.1f s climb: %.2f s at x1, %.2f s at x2\n", watched[0].recordedSpan, atOne, atTwo);
    EXPECT_LT(atOne, watched[0].recordedSpan - 2) << "the time spent hanging on the tiny hold is left out";
    EXPECT_NEAR(atTwo, atOne / 2, 0.1);
}

} // namespace
} // namespace scenario_test
