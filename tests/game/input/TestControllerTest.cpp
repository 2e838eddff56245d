/*
 * Checks how a screen point is turned into a climbable cell and how a press resting on such a cell
 * becomes a jump towards it. The rig sets up a camera and a small grid whose numbers make the
 * conversion from pixels to cells exact, and the tests place the pointer by world position through
 * Pixel. Results are read from the journal and also from the log, where the picked position is
 * written.
 */
#include "game/input/TestController.h"
#include "engine/scene/Camera.h"
#include "game/climbing/grid/GridData.h"
#include "tests/game/input/InputRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_test {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using topout::TestController;

// A 512 x 1024 screen over an orthographic camera showing 8 units of height: 1/128 unit per
// pixel, so half cells land exactly on .5 and the rounding rule shows.
class PickRig : public InputRig {
public:
    topout::GridData& grid = rt.Asset<topout::GridData>("Grid");
    engine::Camera& camera;
    TestController& picker;

    PickRig()
        : camera(rt.CreateObject("Main Camera").AddComponent<engine::Camera>()),
          picker(rt.CreateObject("Picker").AddComponent<TestController>()) {
        rt.input.screenSize = {512, 1024};
        // Picking depends on this tag: once it is taken away, the same pixel no longer gives a
        // hold.
        camera.gameObject().tag = "MainCamera";
        camera.orthographicSize = 4;
        camera.transform().localPosition = {2, 3, -10};
        grid.climbablePoints = topout::PointGrid(6, 6);
        grid.gridDimensions = {6, 6};
        // Only these three cells are made climbable. The gap at (3, 3), between two holds in the
        // same row, serves as the point that finds nothing.
        for (auto [x, y] : {std::pair{2, 3}, std::pair{4, 3}, std::pair{3, 5}}) {
            topout::Point p;
            p.isClimbable = true;
            p.position = {static_cast<float>(x), static_cast<float>(y)};
            *grid.climbablePoints.At(x, y) = p;
        }
        // The hands stand straight above the feet, the rest stance in which a jump can charge.
        positionData.primaryPosition = {2, 3, 0};
        positionData.secondaryPosition = {2, 2, 0};
        picker.moveData = &moveData;
        picker.inputEvent = &commandEvent;
        picker.jumpCancelEvent = &cancelEvent;
        picker.grid = &grid;
        picker.position = &positionData;
    }

    // Screen pixel of a world point on the wall.
    static Vector2 Pixel(float worldX, float worldY) {
        // The screen centre (256, 512) shows the camera's position (2, 3), and a unit is 128 px.
        // The hold at (3, 5) is therefore at pixel (384, 768).
        return {256 + (worldX - 2) * 128, 512 + (worldY - 3) * 128};
    }
};

TEST(TestControllerTest, PicksTheClimbableCellUnderThePointRoundingHalvesToEven) {
    struct Case {
        Vector2 world;
        const char* cell;
    };
    // The rows at 2.5 and 3.5 tell rounding to even from rounding up, which would give 3 for the
    // first and find no hold. A gap inside the grid and a point far outside it both answer with
    // infinity.
    const Case cases[] = {
        {{2.5f, 3}, "(2.0, 3.0, 0.0)"}, // 2.5 goes down to the even 2
        {{3.5f, 3}, "(4.0, 3.0, 0.0)"}, // 3.5 goes up to the even 4
        {{3.2f, 4.6f}, "(3.0, 5.0, 0.0)"},
        {{3, 3}, "(Infinity, Infinity, Infinity)"},
        {{-30, 3}, "(Infinity, Infinity, Infinity)"},
    };
    PickRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToText(c.world));
        EXPECT_EQ(engine::ToText(rig.picker.GetHoldPosition(Vector3(PickRig::Pixel(c.world.x, c.world.y)))),
                  c.cell);
    }
    rig.camera.gameObject().tag = "Untagged";
    EXPECT_FALSE(TestController::IsHold(rig.picker.GetHoldPosition(Vector3(PickRig::Pixel(2, 3)))));
}

// The mouse and the finger must give the same journal. From the hands at (2, 3) to the hold at (3,
// 5) the way is (1, 2), which at unit length is about (0.447, 0.894), printed as (0.4, 0.9).
TEST(TestControllerTest, RestingOnAHoldChargesAndLettingGoSendsTheHandsStraightAtIt) {
    for (const auto device : {engine::DeviceKind::Desktop, engine::DeviceKind::Handheld}) {
        SCOPED_TRACE(device == engine::DeviceKind::Desktop ? "mouse" : "touch");
        PickRig rig;
        rig.rt.input.deviceKind = device;
        const Vector2 target = PickRig::Pixel(3, 5);
        if (device == engine::DeviceKind::Desktop) {
            rig.Step([&](Input& in) { in.MouseButton(true, target); });
            rig.Steps(29);
            rig.Step([&](Input& in) { in.MouseButton(false, target); });
        } else {
            rig.Step([&](Input& in) { in.TouchDown(0, target); });
            rig.Steps(29);
            rig.Step([&](Input& in) { in.TouchUp(0, target); });
        }
        // 29 frames of charge (0.48 s) pass the first threshold only; the direction is not snapped.
        EXPECT_EQ(rig.journal, (std::vector<std::string>{"move hands (0.4, 0.9, 0.0) j2", "cancel"}));
        EXPECT_TRUE(rig.log.sink.Contains("(3.0, 5.0, 0.0)"));
        // The remembered hold is cleared on release, so it can't serve the next press.
        EXPECT_FALSE(TestController::IsHold(rig.picker.jumpHold));
    }
}

// The press is on the gap at (3, 3). Letting go still raises the cancel, but no move comes before
// it.
TEST(TestControllerTest, LettingGoOffTheHoldsSendsNothing) {
    PickRig rig;
    rig.Step([](Input& in) { in.MouseButton(true, PickRig::Pixel(3, 3)); });
    rig.Step([](Input& in) { in.MouseButton(false, PickRig::Pixel(3, 3)); });
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(rig.log.sink.Contains("(Infinity, Infinity, Infinity)"));
}

} // namespace
} // namespace input_test
