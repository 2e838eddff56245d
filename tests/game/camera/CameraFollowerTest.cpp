#include "game/camera/CameraFollower.h"
#include "engine/core/VectorText.h"
#include "engine/store/SettingsStore.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

namespace camera_test {
namespace {

using engine::Vector3;
using topout::CameraFollower;
using topout::EventManager;

class CameraFollowerTest : public CameraWorld {
protected:
    engine::GameObject& object = CameraObject({0, 0, -11});
    engine::Camera& camera = *object.GetComponent<engine::Camera>();
    CameraFollower& follower = object.AddComponent<CameraFollower>();

    CameraFollowerTest() {
        follower.moveData = &moveData;
        follower.positions = &positions;
        follower.distThresh = 0.01f;
        follower.cameraSpeed = 0.5f;
        follower.cameraAcceleration = 1;
        follower.currentAcceleration = 1;
        follower.panAcceleration = 0.1f;
        Frame();
    }
    std::string Where() const { return engine::ToText(object.transform().position()); }
};

TEST_F(CameraFollowerTest, EachFrameCoversAFixedShareOfTheWayWhateverItsLength) {
    follower.offset = {1, 0};
    moveData.newPosition = {3, 0, 0};
    follower.followPlayer = true;
    Frame();
    EXPECT_EQ(Where(), "(2.0, 0.0, -11.0)");
    // A frame twice as long steps no further.
    rt.Frame(2 * kFrame);
    EXPECT_EQ(Where(), "(3.0, 0.0, -11.0)");
    Frame();
    EXPECT_EQ(Where(), "(3.5, 0.0, -11.0)");
}

TEST_F(CameraFollowerTest, RestsWithinTheThresholdAndArrivesWhenTheStepCoversTheDistance) {
    struct Case {
        float distThresh, acceleration, targetX;
        const char* after;
    };
    const Case cases[] = {
        {0.5f, 1, 0.4f, "(0.0, 0.0, -11.0)"}, // nearer than the threshold: no move
        {0.5f, 1, 0.5f, "(0.2, 0.0, -11.0)"}, // at the threshold: it moves
        {0.01f, 2, 3, "(3.0, 0.0, -11.0)"},   // factors of 1 or more: the whole way at once
        {0.01f, 4, 3, "(3.0, 0.0, -11.0)"},   // and never past the goal
    };
    follower.followPlayer = true;
    for (const Case& c : cases) {
        object.transform().localPosition = {0, 0, -11};
        follower.distThresh = c.distThresh;
        follower.currentAcceleration = c.acceleration;
        moveData.newPosition = {c.targetX, 0, 0};
        Frame();
        EXPECT_EQ(Where(), c.after) << c.distThresh << " " << c.acceleration << " " << c.targetX;
    }
}

TEST_F(CameraFollowerTest, ClimbStartSnapsToTheHandsAndSwitchesTheCameraOnAfterAMoment) {
    camera.SetEnabled(false);
    follower.offset = {0, 2};
    positions.primaryPosition = {4, 1, 0};
    moveData.newPosition = {9, 9, 0};
    Trigger(EventManager::START_CLIMB, "START_CLIMB");
    EXPECT_TRUE(log.sink.Contains("Camera event CLIMB_START"));
    EXPECT_TRUE(follower.followPlayer);
    Frame();
    // Put on the hands at the end of the frame, after that frame's follow step; no offset.
    EXPECT_EQ(Where(), "(4.0, 1.0, -11.0)");
    Seconds(0.5);
    EXPECT_FALSE(camera.enabled());
    EXPECT_EQ(engine::Camera::main(), nullptr);
    Seconds(0.1);
    EXPECT_TRUE(camera.enabled());
    EXPECT_EQ(engine::Camera::main(), &camera);
}

TEST_F(CameraFollowerTest, RouteEndPansUpForSevenSecondsThenStays) {
    follower.offset = {0.5f, 1};
    follower.cameraSpeed = 0.1f;
    object.transform().localPosition = {3.5f, 6, -11};
    moveData.newPosition = {3, 10, 0};
    follower.followPlayer = true;
    Trigger(EventManager::ROUTE_COMPLETE, "r");
    EXPECT_TRUE(log.sink.Contains("pan"));
    EXPECT_FALSE(follower.followPlayer);
    // The first step runs at once with the acceleration the camera had: a tenth of the 10 units
    // to (3.5, 16).
    EXPECT_EQ(Where(), "(3.5, 7.0, -11.0)");
    Frame();
    // Then a hundredth of the rest per frame.
    EXPECT_NEAR(object.transform().position().y, 7.09f, 1e-4);
    Seconds(6.8);
    const Vector3 nearEnd = object.transform().position();
    EXPECT_LT(nearEnd.y, 16);
    Seconds(0.5);
    const Vector3 stopped = object.transform().position();
    EXPECT_GT(stopped.y, nearEnd.y);
    Seconds(1);
    EXPECT_EQ(engine::ToText(object.transform().position()), engine::ToText(stopped));
}

// With reduced motion the view cuts: following and the pan at the route's end each get there in
// the frame they start, without gliding.
TEST_F(CameraFollowerTest, ReducedMotionCutsToTheGoalInsteadOfEasing) {
    rt.settings().SetString("ReducedMotion", "True");
    follower.offset = {1, 0};
    moveData.newPosition = {3, 0, 0};
    follower.followPlayer = true;
    Frame();
    EXPECT_EQ(Where(), "(4.0, 0.0, -11.0)");
    moveData.newPosition = {3, 10, 0};
    Trigger(EventManager::ROUTE_COMPLETE, "r");
    EXPECT_EQ(Where(), "(4.0, 15.0, -11.0)");
}

TEST_F(CameraFollowerTest, VistaEndDuringThePanEndsItAndFollowingResumes) {
    follower.cameraSpeed = 0.1f;
    moveData.newPosition = {0, 10, 0};
    Trigger(EventManager::ROUTE_ABORTED, "");
    Frame(10);
    Trigger(EventManager::TOGGLE_VISTA_VIEW, "False");
    EXPECT_TRUE(follower.followPlayer);
    EXPECT_FLOAT_EQ(follower.currentAcceleration, 1);
    // Following heads for the climber again, not for the pan's goal 5 cells above it.
    moveData.newPosition = {0, 0, 0};
    const float before = object.transform().position().y;
    Frame();
    EXPECT_LT(object.transform().position().y, before);
}

TEST_F(CameraFollowerTest, VistaStartHoldsTheCameraStill) {
    follower.followPlayer = true;
    Trigger(EventManager::TOGGLE_VISTA_VIEW, "True");
    EXPECT_FALSE(follower.followPlayer);
    moveData.newPosition = {5, 5, 0};
    Frame(5);
    EXPECT_EQ(Where(), "(0.0, 0.0, -11.0)");
}

} // namespace
} // namespace camera_test
