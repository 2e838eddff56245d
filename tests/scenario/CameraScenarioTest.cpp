// The climbing camera as a player sees it: the wall holds still while it fits the screen, and a
// falling climber stays in the frame. In-process, so the camera can be read after every frame.

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/animation/driver/MoveAnimation.h"
#include "tests/scenario/ScenarioKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace scenario_test {
namespace {

// Straight up from the start (1, 1) to a tiny hold at (2, 6): its 3 s run out six rows up.
const RouteSpec kHighFall{"high_fall", "Alpine",
                          {"0600", "0400", "0410", "0400", "0400", "0400", "0400", "0700", "0400"},
                          {20, 16, 12}};

// Seven cells wide, climbed from (3, 1): hands and feet up, right, up, left.
const RouteSpec kSevenWide{"seven_wide", "Alpine",
                           {"0006000", "0004000", "0004000", "0004000", "0004400", "0004400", "0007400", "0004000"},
                           {20, 16, 12}};

class CameraScenario : public ::testing::Test {
protected:
    ScratchFolder folder;

    // Plays `route` from start-up on a `size` screen; `watch` sees the main camera after every frame.
    void Play(const std::string& route, const Timeline& input, engine::Vector2 size,
              const std::function<void(engine::Runtime&, const engine::Camera&)>& watch) {
        WriteContent(folder / "content", {kHighFall, kSevenWide});
        engine::Runtime rt(ScratchOptions(folder));
        rt.settings().SetInt("FirstPlay", 1);
        InProcessRun run;
        run.timelineName = "camera";
        run.route = route;
        run.screen = size;
        run.watch = [&](engine::Runtime& played) {
            engine::GameObject* object = played.Find("Main Camera");
            const engine::Camera* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
            if (camera && camera->isActiveAndEnabled()) watch(played, *camera);
        };
        PlayInProcess(rt, input, run);
    }
};

TEST_F(CameraScenario, AWallThatFitsHoldsStillSidewaysThroughOrdinaryMoves) {
    for (const engine::Vector2 size : {engine::Vector2{540, 960}, engine::Vector2{1920, 1080}, engine::Vector2{390, 844},
                                       engine::Vector2{844, 390}}) {
        Timeline input;
        const double climbing = 5;
        input.Quit(input.Taps(climbing, "up w right d up w left a") + 1);
        float lowest = 1e9f, highest = -1e9f, smallestCell = 1e9f;
        float leftmostFigure = 1e9f, rightmostFigure = -1e9f;
        Play("seven_wide", input, size, [&](engine::Runtime& rt, const engine::Camera& camera) {
            if (rt.time().unscaledTime < climbing) return;
            const auto* figure = rt.FindObjectOfType<topout::MoveAnimation>();
            ASSERT_NE(figure, nullptr) << "no climb at " << size.x << " x " << size.y;
            leftmostFigure = std::min(leftmostFigure, figure->transform().position().x);
            rightmostFigure = std::max(rightmostFigure, figure->transform().position().x);
            const float y = camera.transform().position().y;
            const float left = camera.WorldToScreenPoint({-0.5f, y, 0}, size).x;
            lowest = std::min(lowest, left);
            highest = std::max(highest, left);
            smallestCell = std::min(smallestCell, camera.WorldToScreenPoint({0.5f, y, 0}, size).x - left);
        });
        EXPECT_GE(rightmostFigure - leftmostFigure, 0.9f) << "the climber went right and back";
        EXPECT_LE(highest - lowest, 2) << size.x << " x " << size.y;
        EXPECT_GE(lowest, -1) << "the left column shows at " << size.x << " x " << size.y;
        // A phone on its side too: the cells stay a fingertip wide.
        EXPECT_GE(smallestCell, 43.5f) << size.x << " x " << size.y;
    }
}

TEST_F(CameraScenario, AClimberFallingFromRowSixNeverLeavesTheFrame) {
    Timeline input;
    // Up to (1, 6) and right onto the tiny hold; it runs out about 3 s later.
    const double onTheHold = input.Taps(5, "up w up w up w up w up w right");
    input.Quit(onTheHold + 6);
    int watched = 0;
    float lowestRoot = 1e9f;
    Play("high_fall", input, {540, 960}, [&](engine::Runtime& rt, const engine::Camera& camera) {
        if (rt.time().unscaledTime < onTheHold) return;
        const auto* figure = rt.FindObjectOfType<topout::MoveAnimation>();
        ASSERT_NE(figure, nullptr);
        const engine::Vector3 root = figure->transform().position();
        lowestRoot = std::min(lowestRoot, root.y);
        // The figure hangs from its root at the hands: arms above it, the feet two rows below.
        const float top = camera.WorldToScreenPoint({root.x, root.y + 1, 0}, {540, 960}).y;
        const float bottom = camera.WorldToScreenPoint({root.x, root.y - 2.5f, 0}, {540, 960}).y;
        EXPECT_GE(std::min(top, bottom), 0) << "at " << rt.time().unscaledTime << " s";
        EXPECT_LE(std::max(top, bottom), 960) << "at " << rt.time().unscaledTime << " s";
        ++watched;
    });
    EXPECT_GT(watched, 60);
    EXPECT_LT(lowestRoot, 3) << "the climber fell";
}

} // namespace
} // namespace scenario_test
