/*
 * Steps a runtime in fixed 60 Hz frames to check that calls on the vista controller fade two
 * buttons in and out, and that a button can be pressed only once fully shown. The fixture wires
 * both buttons to the controller; the tests then call it, run frames and read each button's canvas
 * group. Fades advance only with frames, so a check right after a call would still see the old
 * alpha.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/camera/vista/VistaUIController.h"
#include "scenes/CameraRig.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

using topout::VistaUIController;

// The vista start and end buttons, each faded by its own state machine.
class VistaButtonsTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::Button* start = nullptr;
    engine::Button* end = nullptr;
    VistaUIController* ui = nullptr;

    VistaButtonsTest() {
        // Stays open until the constructor returns, so both button pointers are set on the
        // controller before the batch closes.
        engine::Runtime::Batch batch(rt);
        auto button = [this](const char* name) {
            engine::GameObject& object = rt.CreateObject(name);
            auto& b = object.AddComponent<engine::Button>();
            AddVistaButtonAnimator(object);
            return &b;
        };
        start = button("VistaStart");
        end = button("VistaEnd");
        ui = &rt.CreateObject("VistaUI").AddComponent<VistaUIController>();
        ui->vistaStartBtn = start;
        ui->vistaEndBtn = end;
    }

    static float Alpha(const engine::Button* b) { return b->gameObject().GetComponent<engine::CanvasGroup>()->alpha; }
    static bool Pressable(const engine::Button* b) {
        const auto* group = b->gameObject().GetComponent<engine::CanvasGroup>();
        return b->interactable && group->interactable && group->blocksRaycasts;
    }
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed steps: 0.1 s gives 6 frames, never a
        // seventh because t landed just under 0.1.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    }
};

TEST_F(VistaButtonsTest, TheTriggersFadeTheButtonsInAndOutOverAQuarterSecond) {
    EXPECT_FLOAT_EQ(Alpha(start), 0) << "both start hidden";
    EXPECT_FALSE(Pressable(end));

    // The first start fades the start button in; the end button stays hidden.
    Run(0.1);
    EXPECT_GT(Alpha(start), 0.05f);
    EXPECT_LT(Alpha(start), 0.95f);
    EXPECT_FALSE(Pressable(start)) << "not while fading";
    Run(0.2);
    EXPECT_FLOAT_EQ(Alpha(start), 1);
    EXPECT_TRUE(Pressable(start));
    EXPECT_FLOAT_EQ(Alpha(end), 0);

    ui->OnVistaStart();
    Run(0.05);
    EXPECT_FALSE(Pressable(start)) << "a fading-out button cannot be pressed";
    // With the 0.05 s above this makes 0.3 s, enough for the quarter-second fades to finish.
    Run(0.25);
    EXPECT_FLOAT_EQ(Alpha(start), 0);
    EXPECT_FLOAT_EQ(Alpha(end), 1);
    EXPECT_TRUE(Pressable(end));

    // Asking again for what shows already changes nothing on the way.
    ui->OnVistaStart();
    // Twenty frames, about 0.33 s, outlast a fade, and checking each one catches a dip that
    // recovers before the end.
    for (int i = 0; i < 20; ++i) {
        rt.Frame(1.0 / 60);
        ASSERT_FLOAT_EQ(Alpha(end), 1);
    }

    ui->OnVistaEnd();
    Run(0.3);
    EXPECT_FLOAT_EQ(Alpha(start), 1);
    EXPECT_FLOAT_EQ(Alpha(end), 0);
    ui->DisableVista();
    Run(0.3);
    EXPECT_FLOAT_EQ(Alpha(start), 0);
    ui->EnableVista();
    Run(0.3);
    EXPECT_FLOAT_EQ(Alpha(start), 1);
}

TEST_F(VistaButtonsTest, AButtonWithoutAStateMachineIsOneLogLine) {
    rt.Frame(1.0 / 60);
    engine::Button& bare = rt.CreateObject("Bare").AddComponent<engine::Button>();
    ui->vistaEndBtn = &bare;
    // Opened after the setup and first frame, so only lines logged by the call below count.
    engine::ScopedLogCapture log;
    ui->OnVistaStart();
    EXPECT_EQ(log.sink.Lines().size(), 1u);
}

} // namespace
} // namespace scenes
