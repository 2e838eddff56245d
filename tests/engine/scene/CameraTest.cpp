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
    // The persistent scene's camera comes first, however late it was made; gone, it is not seen.
    GameObject& kept = rt.CreateObject("kept");
    kept.tag = "MainCamera";
    kept.AddComponent<Camera>();
    rt.DontDestroyOnLoad(kept);
    EXPECT_EQ(&Camera::main()->gameObject(), &kept);
    rt.Destroy(kept);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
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

TEST(CameraTest, DrawPointsAreTopLeftPixelsAndPixelsPerUnitFollowDepth) {
    Runtime rt;
    Camera& camera = rt.CreateObject("cam").AddComponent<Camera>();
    camera.transform().localPosition = {3, 4, -11};
    const Vector2 screen{540, 960};

    // A perspective camera 11 units from the wall shows about seven cells across a portrait
    // window: a cell is about 75 pixels.
    camera.orthographic = false;
    const float perCell = camera.PixelsPerUnit(11, screen);
    EXPECT_NEAR(perCell, 75.6f, 0.1f);
    EXPECT_NEAR(camera.PixelsPerUnit(22, screen), perCell / 2, 1e-3);
    EXPECT_EQ(camera.PixelsPerUnit(0, screen), 0);
    EXPECT_EQ(camera.PixelsPerUnit(-1, screen), 0);
    EXPECT_NEAR(camera.ViewSizeAt(11, screen).x, 540 / perCell, 1e-3);
    // One cell up and right of the centre: up on the screen is a smaller y.
    const Vector2 drawn = camera.WorldToDrawPoint({4, 5, 0}, screen);
    EXPECT_NEAR(drawn.x, 270 + perCell, 1e-3);
    EXPECT_NEAR(drawn.y, 480 - perCell, 1e-3);
    EXPECT_FLOAT_EQ(camera.Depth({4, 5, 9}), 20);

    // Orthographic: the same at every depth.
    camera.orthographic = true;
    camera.orthographicSize = 6;
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(1, screen), 80);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(50, screen), 80);
    EXPECT_EQ(ToText(camera.WorldToDrawPoint({2, 4, 30}, screen)), "(190.0, 480.0)");
}

TEST(CameraTest, HonoursItsRotationAndCopiesAnotherLens) {
    Runtime rt;
    Camera& camera = rt.CreateObject("cam").AddComponent<Camera>();
    camera.orthographic = false;
    camera.transform().localPosition = {0, 10, -10};
    // Pitched 45 degrees down: the screen centre looks at the wall 10 below the eye.
    camera.transform().localEulerAngles = {45, 0, 0};
    const Vector2 screen{500, 1000};
    EXPECT_EQ(ToText(camera.ScreenToWorldPoint({250, 500, 0}, screen)), "(0.0, 0.0, 0.0)");
    const Vector3 onWall{1.5f, 2, 0};
    EXPECT_EQ(ToText(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(onWall, screen), screen)),
              ToText(onWall));
    // Looking along the wall, the centre ray never meets it.
    camera.transform().localEulerAngles = {90, 0, 0};
    camera.transform().localPosition = {0, 10, 0.5f};
    Vector3 hit;
    EXPECT_FALSE(camera.ScreenPointToWall({250, 500}, screen, hit));

    Camera& other = rt.CreateObject("other").AddComponent<Camera>();
    other.orthographic = true;
    other.orthographicSize = 3;
    other.fieldOfView = 40;
    camera.CopyFrom(other);
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.orthographicSize, 3);
    EXPECT_EQ(camera.fieldOfView, 40);
    EXPECT_EQ(ToText(camera.transform().position()), "(0.0, 10.0, 0.5)");
}

TEST(CameraTest, ViewportPointsAreFractionsOfTheScreenAndADisabledCameraIsNotMain) {
    EXPECT_EQ(ToText(Camera::ScreenToViewportPoint({270, -480, 7}, {540, 960})), "(0.5, -0.5, 7.0)");
    EXPECT_EQ(ToText(Camera::ViewportToScreenPoint({0.5f, 1, 2}, {540, 960})), "(270.0, 960.0, 2.0)");
    EXPECT_EQ(ToText(Camera::ScreenToViewportPoint({1, 1, 0}, {0, 0})), "(0.0, 0.0, 0.0)");

    Runtime rt;
    GameObject& object = rt.CreateObject("cam");
    object.tag = "MainCamera";
    Camera& camera = object.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace engine
