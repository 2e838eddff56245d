#include "engine/core/VectorText.h"
#include "game/camera/CameraParallax.h"
#include "game/camera/vista/CameraSwipe.h"
#include "game/camera/CameraZoomCinematic.h"
#include "game/camera/DemoCam.h"
#include "game/camera/Rotate.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

namespace camera_test {
namespace {

using engine::ToText;

class SmallCamerasTest : public CameraWorld {};

TEST_F(SmallCamerasTest, ASwipeDragsTheCameraWithinItsBoundsAndANewTouchDoesNotMakeItJump) {
    engine::GameObject& object = CameraObject({5, 5, -10});
    auto& swipe = object.AddComponent<topout::CameraSwipe>();
    swipe.bounds = {8, 8};
    swipe.cameraSpeed = 0.01f;
    Frame();
    Queue([](engine::Input& in) { in.TouchDown(0, {400, 400}); });
    Frame();
    EXPECT_EQ(ToText(object.transform().position()), "(5.0, 5.0, -10.0)");
    // 50 pixels right: the movement and the anchor's offset each take half a cell off.
    Queue([](engine::Input& in) { in.TouchMove(0, {450, 400}); });
    Frame();
    EXPECT_EQ(ToText(object.transform().position()), "(4.0, 5.0, -10.0)");
    Queue([](engine::Input& in) { in.TouchUp(0, {450, 400}); });
    Frame(2);
    // Far from where the last one ended.
    Queue([](engine::Input& in) { in.TouchDown(0, {10, 900}); });
    Frame();
    EXPECT_EQ(ToText(object.transform().position()), "(4.0, 5.0, -10.0)");
    Queue([](engine::Input& in) { in.TouchMove(0, {10, 0}); });
    Frame();
    EXPECT_EQ(ToText(object.transform().position()), "(4.0, 8.0, -10.0)");
}

TEST_F(SmallCamerasTest, PerFrameMovers) {
    engine::GameObject& turntable = rt.CreateObject("Turntable");
    turntable.AddComponent<topout::Rotate>().speed = 1.5f;
    engine::GameObject& zoomObject = CameraObject({0, 0, -10}, "Zoom");
    auto& lens = *zoomObject.GetComponent<engine::Camera>();
    lens.orthographic = true;
    lens.orthographicSize = 4.95f;
    auto& zoom = zoomObject.AddComponent<topout::CameraZoomCinematic>();
    zoom.zoomSpeed = 6;
    zoom.maxZoom = 5;
    zoom.xSpeed = 6;
    zoom.ySpeed = -6;
    Frame(3);
    // Speed plus frame time each frame, whatever the frame's length.
    EXPECT_NEAR(turntable.transform().localEulerAngles.y, 3 * (1.5f + 1.0f / 60), 1e-4);
    // Grows while at most the limit: one step over it, then no more.
    EXPECT_NEAR(lens.orthographicSize, 5.05f, 1e-4);
    EXPECT_EQ(ToText(zoomObject.transform().position()), "(0.3, -0.3, -10.0)");

    auto& parallax = rt.CreateObject("Parallax").AddComponent<topout::CameraParallax>();
    engine::GameObject& far = rt.CreateObject("Far");
    far.transform().localPosition = {1, 1, 30};
    parallax.layers = {&far, nullptr};
    parallax.speedModifier = 0.5f;
    parallax.MoveParallax({2, -4, 7});
    EXPECT_EQ(ToText(far.transform().position()), "(0.0, 3.0, 30.0)");
}

TEST_F(SmallCamerasTest, TheDemoDollyWaitsSwitchedOffAndOwnsTheTimeScaleOnceOn) {
    engine::GameObject& object = rt.CreateObject("DemoCam");
    engine::GameObject& target = rt.CreateObject("Target");
    topout::DemoCam* demo = nullptr;
    {
        engine::Runtime::Batch batch(rt);
        demo = &object.AddComponent<topout::DemoCam>();
        demo->moveObject = &target.transform();
        demo->end = {10, 0, 0};
        demo->speed = 1;
        demo->gameTime = 0.8f;
    }
    EXPECT_FALSE(object.activeSelf());
    Frame();
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1);
    object.SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(rt.time().timeScale, 0.8f);
    // The point runs ahead a unit a frame; the object follows by the frame's share of the gap.
    EXPECT_EQ(ToText(demo->current), "(1.0, 0.0, 0.0)");
    // (This frame's time was measured before the new scale.)
    EXPECT_NEAR(target.transform().position().x, 1.0f / 60, 1e-5);
    Queue([](engine::Input& in) { in.SetKey(engine::Key::PageDown, true); });
    Frame();
    EXPECT_FLOAT_EQ(rt.time().timeScale, 0.5f);
    Queue([](engine::Input& in) {
        in.SetKey(engine::Key::PageDown, false);
        in.SetKey(engine::Key::PageUp, true);
    });
    Frame();
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1);
}

} // namespace
} // namespace camera_test
