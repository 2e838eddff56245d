/*
 * Drives the vista camera with queued mouse and touch input and checks where it ends up on a 7 by
 * 12 route. The fixture sets the screen size, pan speed and route, runs a frame, and only then
 * switches the vista on through the bus. Drags are spread over frames, and the resulting position
 * is compared as text. The camera moves against the drag, scaled by the screen's size on each
 * axis, and is held within the route's bounds.
 */
#include "game/camera/vista/VistaCamera.h"
#include "engine/core/VectorText.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

namespace camera_test {
namespace {

using engine::Vector2;
using topout::EventManager;
using topout::VistaCamera;

// A 540 x 960 screen; a drag across the whole width moves the camera `panSpeed` (4) cells.
class VistaCameraTest : public CameraWorld {
protected:
    // Declared before the vista because members are initialised in order of declaration and the
    // vista is added to this object.
    engine::GameObject& object = CameraObject({3, 6, -11});
    VistaCamera& vista = object.AddComponent<VistaCamera>();

    VistaCameraTest() {
        rt.input.screenSize = {540, 960};
        vista.climbingData = &climbing;
        vista.panSpeed = 4;
        SetRoute({7, 12});
        Frame();
        Trigger(EventManager::TOGGLE_VISTA_VIEW, "True");
    }
    // Comparing the one-decimal text keeps tiny rounding errors in the pan from failing a test.
    std::string Where() const { return engine::ToText(object.transform().position()); }

    // Press, move and release each get their own frame, so the camera sees a start, a change and
    // an end rather than one merged state.
    void MouseDrag(Vector2 from, Vector2 to) {
        Queue([from](engine::Input& in) { in.MouseButton(true, from); });
        Frame();
        Queue([to](engine::Input& in) { in.MouseMove(to); });
        Frame();
        Queue([to](engine::Input& in) { in.MouseButton(false, to); });
        Frame();
    }
    // Only queues the action, so several fingers can act in the same frame; the caller runs the
    // frame. The values are captured by copy because the action outlives this call.
    void Touch(int finger, engine::TouchPhase phase, Vector2 at) {
        Queue([=](engine::Input& in) {
            if (phase == engine::TouchPhase::Began)
                in.TouchDown(finger, at);
            else if (phase == engine::TouchPhase::Moved)
                in.TouchMove(finger, at);
            else
                in.TouchUp(finger, at);
        });
    }
};

TEST_F(VistaCameraTest, TheWallFollowsTheDragAndTheCameraStaysWithinTheRoute) {
    EXPECT_TRUE(vista.isActive);
    EXPECT_EQ(engine::ToText(vista.boundsX), "(0.0, 7.0)");
    EXPECT_EQ(engine::ToText(vista.boundsY), "(0.0, 12.0)");
    struct Case {
        Vector2 from, to;
        const char* after;
    };
    // The cases share one camera and each starts where the last one ended, so their order matters.
    // The third would go from 4 to 8 and stops at 7; the fifth would go from 1 to -3 and stops at
    // 0.
    const Case cases[] = {
        {{270, 480}, {135, 480}, "(4.0, 6.0, -11.0)"}, // a quarter width to the left: one cell right
        {{270, 480}, {270, 720}, "(4.0, 5.0, -11.0)"}, // a quarter height up: one cell down
        {{540, 480}, {0, 480}, "(7.0, 5.0, -11.0)"},   // past the right edge of the route
        {{270, 0}, {270, 960}, "(7.0, 1.0, -11.0)"},
        {{270, 0}, {270, 960}, "(7.0, 0.0, -11.0)"}, // not below the foot of the wall
        {{0, 960}, {540, 0}, "(3.0, 4.0, -11.0)"},
        {{0, 960}, {540, 0}, "(0.0, 8.0, -11.0)"}, // nor left of it
        {{0, 960}, {0, 0}, "(0.0, 12.0, -11.0)"},
        {{0, 960}, {0, 0}, "(0.0, 12.0, -11.0)"}, // nor above its top
    };
    for (const Case& c : cases) {
        MouseDrag(c.from, c.to);
        EXPECT_EQ(Where(), c.after) << engine::ToText(c.from) << " -> " << engine::ToText(c.to);
    }
}

TEST_F(VistaCameraTest, OnlyTheFirstFingerDragsAndANewFirstFingerTakesOver) {
    rt.input.deviceKind = engine::DeviceKind::Handheld;
    Touch(0, engine::TouchPhase::Began, {270, 480});
    Touch(1, engine::TouchPhase::Began, {100, 100});
    Frame();
    Touch(1, engine::TouchPhase::Moved, {0, 100});
    Frame();
    EXPECT_EQ(Where(), "(3.0, 6.0, -11.0)") << "a second finger does not pan";
    Touch(0, engine::TouchPhase::Moved, {135, 480});
    Frame();
    EXPECT_EQ(Where(), "(4.0, 6.0, -11.0)");
    Touch(0, engine::TouchPhase::Ended, {135, 480});
    Touch(1, engine::TouchPhase::Ended, {0, 100});
    Frame();
    // With both fingers lifted, finger 1 now starts a drag of its own. Moving from 270 to 405 is a
    // quarter of the width to the right, so the camera goes one cell left, from 4 back to 3.
    Touch(1, engine::TouchPhase::Began, {270, 480});
    Frame();
    Touch(1, engine::TouchPhase::Moved, {405, 480});
    Frame();
    EXPECT_EQ(Where(), "(3.0, 6.0, -11.0)");
    // The mouse plays no part on a handheld.
    MouseDrag({270, 480}, {0, 480});
    EXPECT_EQ(Where(), "(3.0, 6.0, -11.0)");
}

TEST_F(VistaCameraTest, DragsDoNothingOnceTheVistaHasEnded) {
    Trigger(EventManager::TOGGLE_VISTA_VIEW, "False");
    EXPECT_FALSE(vista.isActive);
    // Half the width would move an active camera two cells, to x = 5.
    MouseDrag({270, 480}, {0, 480});
    EXPECT_EQ(Where(), "(3.0, 6.0, -11.0)");
}

} // namespace
} // namespace camera_test
