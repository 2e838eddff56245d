#include "engine/scene/Camera.h"
#include "engine/core/VectorText.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    rt.CreateObject("untagged").AddComponent<Camera>();
    GameObject& a = rt.CreateObject("a");
    a.tag = "MainCamera";
    Camera& first = a.AddComponent<Camera>();
    GameObject& b = rt.CreateObject("b");
    b.tag = "MainCamera";
    Camera& second = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    a.SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
}

TEST(CameraTest, ScreenAndWallPointsRoundTrip) {
    Runtime rt;
    Camera& camera = rt.CreateObject("cam").AddComponent<Camera>();
    camera.transform().localPosition = {2, 3, -10};
    const Vector2 screen{512, 1024};

    // Orthographic: the centre of the screen is the camera; with 8 units of height, 128 px a unit.
    EXPECT_EQ(ToText(camera.ScreenToWorldPoint({256, 512, 0}, screen)), "(2.0, 3.0, 0.0)");
    EXPECT_EQ(ToText(camera.ScreenToWorldPoint({0, 0, 0}, screen)), "(-0.5, -2.0, 0.0)");
    camera.orthographicSize = 4;
    EXPECT_EQ(ToText(camera.ScreenToWorldPoint({384, 256, 0}, screen)), "(3.0, 1.0, 0.0)");
    EXPECT_EQ(ToText(camera.WorldToScreenPoint({3, 1, 0}, screen)), "(384.0, 256.0, 10.0)");

    // Perspective: the wall 10 units ahead; a point maps back onto itself.
    camera.orthographic = false;
    const Vector3 onWall{4.5f, -1, 0};
    const Vector3 pixel = camera.WorldToScreenPoint(onWall, screen);
    EXPECT_EQ(ToText(camera.ScreenToWorldPoint(pixel, screen)), ToText(onWall));
    // Behind the wall the ray never meets it.
    camera.transform().localPosition = {0, 0, 1};
    Vector3 hit;
    EXPECT_FALSE(camera.ScreenPointToWall({10, 10}, screen, hit));
}

} // namespace
} // namespace engine
