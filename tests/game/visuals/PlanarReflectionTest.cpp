/*
 * Checks a camera that is mirrored across a plane to render a reflection, and the rotation helper
 * that orients it. The fixture sets up a main camera, a mirror camera and a plane, and replaces
 * the render call with a counter. Tests change settings before the first frame, run simulated
 * time, then compare positions, directions and the number of renders. The last test feeds the
 * rotation helper directly and needs no cameras.
 */
#include "game/visuals/scenery/PlanarReflection.h"
#include "engine/core/VectorText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace topout {
namespace {

// Compares by distance with a small tolerance, because the angles pass through degrees and
// trigonometry and do not come back exact.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_LT((actual - expected).Magnitude(), 1e-4f)
        << engine::ToText(actual) << " vs " << engine::ToText(expected);
}

// Subtracting the position removes the translation, so what remains is a direction.
engine::Vector3 Forward(const engine::Transform& t) { return t.TransformPoint({0, 0, 1}) - t.position(); }

// A main camera at (0, 5, -10) looking down along (0, -0.6, 0.8), a mirror plane at height 0
// with its normal up.
class PlanarReflectionTest : public ::testing::Test {
protected:
    // The runtime must stay declared first: the references below are initialised from it in
    // declaration order.
    engine::Runtime rt;
    engine::GameObject& eye = rt.CreateObject("Main Camera");
    engine::Camera& main = eye.AddComponent<engine::Camera>();
    engine::GameObject& mirrorObject = rt.CreateObject("ReflectionCamera");
    engine::Camera& mirror = mirrorObject.AddComponent<engine::Camera>();
    engine::GameObject& plane = rt.CreateObject("Water");
    PlanarReflection* reflection = nullptr;
    int renders = 0;

    PlanarReflectionTest() {
        eye.transform().localPosition = {0, 5, -10};
        // A positive turn about x tips the view down. The angle asin(0.6) is about 36.87 degrees,
        // which gives the forward (0, -0.6, 0.8).
        eye.transform().localEulerAngles = {std::asin(0.6f) * 180 / 3.14159265f, 0, 0};
        main.orthographic = false;
        main.fieldOfView = 42;
        // The batch stays open until the constructor ends, so the cameras, plane and callback are
        // all set within it.
        engine::Runtime::Batch batch(rt);
        reflection = &plane.AddComponent<PlanarReflection>();
        reflection->mainCamera = &main;
        reflection->reflectionCamera = &mirror;
        reflection->reflectionPlane = &plane.transform();
        // Stands in for drawing: it counts the calls and checks that the camera passed is the
        // mirror one.
        reflection->render = [this](const engine::Camera& camera, engine::TextureId) {
            EXPECT_EQ(&camera, &mirror);
            ++renders;
        };
    }
    void Run(double seconds) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.5 s is 30
        // frames, 0.25 s is 15.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(PlanarReflectionTest, TheReflectionCameraStandsMirroredBelowThePlaneAndLooksUp) {
    ExpectNear(Forward(eye.transform()), {0, -0.6f, 0.8f});
    Run(0.5);
    ExpectNear(mirrorObject.transform().position(), {0, -5, -10});
    ExpectNear(Forward(mirrorObject.transform()), {0, 0.6f, 0.8f});
    // Its up is the mirror image of the main camera's: it sees the world upside down.
    const engine::Vector3 up =
        mirrorObject.transform().TransformPoint({0, 1, 0}) - mirrorObject.transform().position();
    // The main camera's up is (0, 0.8, 0.6); mirroring in a level plane negates y alone.
    ExpectNear(up, {0, -0.8f, 0.6f});
}

TEST_F(PlanarReflectionTest, AVerticalOffsetRaisesTheCameraBeforeMirroring) {
    reflection->verticalOffset = 1;
    Run(0.5);
    // The camera height 5 plus the offset 1 is 6, mirrored to -6.
    ExpectNear(mirrorObject.transform().position(), {0, -6, -10});
}

TEST_F(PlanarReflectionTest, ItRendersOnceThreeTenthsOfASecondAfterTheStartWithTheMainLens) {
    reflection->copyCameraParamerers = true;
    Run(0.25);
    EXPECT_EQ(renders, 0);
    EXPECT_TRUE(mirror.enabled());
    // Now 21 frames or 0.35 s have passed, just beyond the 0.3 s delay.
    Run(0.1);
    EXPECT_EQ(renders, 1);
    EXPECT_FALSE(mirror.enabled()) << "from now on it renders only when asked";
    EXPECT_FALSE(mirror.orthographic);
    EXPECT_FLOAT_EQ(mirror.fieldOfView, 42);
    EXPECT_FALSE(reflection->copyCameraParamerers) << "the lens is copied once";
    Run(2);
    EXPECT_EQ(renders, 1);
}

TEST_F(PlanarReflectionTest, WithoutAReflectionCameraNothingRendersAndNothingFails) {
    reflection->reflectionCamera = nullptr;
    Run(0.5);
    EXPECT_FALSE(reflection->isReady);
    EXPECT_EQ(renders, 0);
}

TEST(LookRotationTest, TurnsPlusZOntoTheForwardAndPlusYTowardsUp) {
    engine::Runtime rt;
    engine::Transform& t = rt.CreateObject("Probe").transform();
    struct Case {
        engine::Vector3 forward, up;
    };
    // In each case forward and up are perpendicular unit vectors; otherwise no rotation could map
    // both axes exactly. The second case needs a half roll, and the fourth is the mirrored
    // camera's pose from the fixture.
    for (const Case& c : {Case{{0, 0, 1}, {0, 1, 0}}, Case{{0, 0, 1}, {0, -1, 0}}, Case{{1, 0, 0}, {0, 1, 0}},
                          Case{{0, 0.6f, 0.8f}, {0, -0.8f, 0.6f}}, Case{{-0.6f, 0, -0.8f}, {0, 1, 0}}}) {
        t.localEulerAngles = LookRotation(c.forward, c.up);
        // The angles are judged by what they do to the axes, since different angle triples can
        // describe the same rotation.
        ExpectNear(t.TransformPoint({0, 0, 1}), c.forward);
        ExpectNear(t.TransformPoint({0, 1, 0}), c.up);
    }
}

} // namespace
} // namespace topout
