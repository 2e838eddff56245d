#include "game/camera/CameraFader.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "game/camera/CameraStyle.h"
#include "game/camera/CurtainGraphic.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace camera_test {
namespace {

using topout::CameraFader;
using topout::EventManager;

class CameraFaderTest : public CameraWorld {
protected:
    engine::GameObject& object = CameraObject({0, 0, -11});
    engine::CanvasGroup& curtain = object.AddComponent<engine::CanvasGroup>();
    CameraFader* fader = nullptr;

    void MakeFader(bool fadeInOnStart = false, float alpha = 0) {
        curtain.alpha = alpha;
        engine::Runtime::Batch batch(rt);
        fader = &object.AddComponent<CameraFader>();
        fader->curtainCanvas = &curtain;
        fader->fadeInOnStart = fadeInOnStart;
    }
    // The curtain's alpha after each of the next frames.
    std::vector<float> Trace(double seconds) {
        std::vector<float> alphas;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frame();
            alphas.push_back(curtain.alpha);
        }
        return alphas;
    }
};

TEST_F(CameraFaderTest, SceneEndClosesTheCurtainByAThirtiethAFrameOverOneSecond) {
    MakeFader();
    Frame();
    Trigger(EventManager::SCENE_CHANGE_STARTED, "GAME");
    // The first step is taken inside the call; at 60 frames a second the curtain is shut in
    // half a second, and the fade runs on until its second is over.
    EXPECT_NEAR(curtain.alpha, 1.0f / 30, 1e-6);
    const std::vector<float> alphas = Trace(0.9);
    EXPECT_NEAR(alphas[0], 2.0f / 30, 1e-5);
    EXPECT_NEAR(alphas[13], 15.0f / 30, 1e-5);
    EXPECT_FLOAT_EQ(alphas[29], 1);
    EXPECT_TRUE(fader->currentlyFading) << "still within its second";
    Seconds(0.2);
    EXPECT_FALSE(fader->currentlyFading);
    EXPECT_FLOAT_EQ(curtain.alpha, 1);
}

TEST_F(CameraFaderTest, ClimbStartOnAClosedCurtainOpensItInTheThirdSecond) {
    MakeFader();
    Frame();
    Trigger(EventManager::SCENE_CHANGE_COMPLETE, "Alpine");
    EXPECT_FLOAT_EQ(curtain.alpha, 1);
    Trigger(EventManager::START_CLIMB, "START_CLIMB");
    EXPECT_TRUE(log.sink.Contains("Fading"));
    const std::vector<float> alphas = Trace(3.2);
    // Closed for the rise (already shut) and the one-second hold.
    for (int frame = 0; frame < 120; ++frame)
        ASSERT_FLOAT_EQ(alphas[frame], 1) << frame;
    // Then a thirtieth off each frame (two in the frame the hold ends: one as the wait is over,
    // one at the frame's end): open half a second later, at 60 frames a second.
    for (int frame = 120; frame < 148; ++frame)
        ASSERT_NEAR(alphas[frame], 1 - (frame - 118) / 30.0f, 1e-4) << frame;
    EXPECT_FLOAT_EQ(alphas[148], 0);
    EXPECT_FLOAT_EQ(alphas.back(), 0);
    EXPECT_FALSE(fader->currentlyFading);
}

TEST_F(CameraFaderTest, ClimbStartLeavesAHalfOpenCurtainAlone) {
    MakeFader(false, 0.5f);
    Frame();
    Trigger(EventManager::START_CLIMB, "START_CLIMB");
    Seconds(3);
    EXPECT_FALSE(log.sink.Contains("Fading"));
    EXPECT_FLOAT_EQ(curtain.alpha, 0.5f);
}

TEST_F(CameraFaderTest, AFadeAskedForDuringAnotherWaitsForItToEnd) {
    MakeFader(false, 1);
    Frame();
    Trigger(EventManager::START_CLIMB, "START_CLIMB");
    Seconds(0.5);
    Trigger(EventManager::SCENE_CHANGE_STARTED, "GAME");
    // The climb-start fade opens the curtain as if the scene-end fade were not there...
    Seconds(2.1);
    EXPECT_FLOAT_EQ(curtain.alpha, 0);
    // ...and only once it has ended does the scene-end fade close it again.
    Seconds(0.9);
    EXPECT_GT(curtain.alpha, 0.5f);
    Seconds(1);
    EXPECT_FLOAT_EQ(curtain.alpha, 1);
    EXPECT_FALSE(fader->currentlyFading);
}

TEST_F(CameraFaderTest, FadeInOnStartRunsOnceAndFadesOfNoTimeJumpStraightToTheirEnds) {
    MakeFader(true, 1);
    EXPECT_FALSE(fader->fadeInOnStart);
    EXPECT_TRUE(fader->currentlyFading);
    Seconds(3.1);
    EXPECT_FLOAT_EQ(curtain.alpha, 0);
    fader->SetEnabled(false);
    fader->SetEnabled(true);
    EXPECT_FALSE(fader->currentlyFading);

    fader->OnCameraFadeOut(0);
    EXPECT_FLOAT_EQ(curtain.alpha, 1);
    EXPECT_FALSE(fader->currentlyFading);
    fader->StartSequence(fader->CameraFade(0, 2));
    Seconds(1.05);
    EXPECT_FLOAT_EQ(curtain.alpha, 0);
}

// The curtain drawn over the picture: a frame drawn in software darkens with the curtain.
class CurtainDrawing : public CameraWorld {
protected:
    engine::Renderer& renderer = rt.EnableDrawing();
    engine::GameObject& cameraObject = CameraObject({0, 0, -11});
    engine::Camera& camera = *cameraObject.GetComponent<engine::Camera>();
    engine::CanvasGroup& group = cameraObject.AddComponent<engine::CanvasGroup>();
    topout::CurtainGraphic& curtain = cameraObject.AddComponent<topout::CurtainGraphic>();

    // A white wall below the curtain.
    class WhiteBoard : public engine::Graphic {
    public:
        void Draw(engine::DrawContext& context) override {
            context.shapes.Rect({0, 0}, context.screenSize, {1, 1, 1, 1});
        }
    };

    CurtainDrawing() {
        rt.CreateObject("Board").AddComponent<WhiteBoard>();
        curtain.group = &group;
        curtain.color = topout::camera_style::kCurtain;
        curtain.camera = &camera;
        curtain.sortingOrder = topout::camera_style::kCurtainOrder;
        Frame();
    }
    // Red channel of the centre pixel.
    int CentreRed() {
        engine::Picture picture(48, 64);
        engine::SoftwareRasterizer().Render(renderer.BuildFrame(rt, {48, 64}), renderer.textures(), picture);
        return static_cast<int>(picture.At(24, 32) & 0xFF);
    }
};

TEST_F(CurtainDrawing, DarkensTheFrameByItsAlphaWhileItsCameraIsTheMainOne) {
    const int curtainRed = static_cast<int>(std::lround(topout::camera_style::kCurtain.r * 255));
    group.alpha = 0;
    EXPECT_EQ(CentreRed(), 255);
    group.alpha = 1;
    EXPECT_EQ(CentreRed(), curtainRed);
    group.alpha = 0.5f;
    EXPECT_NEAR(CentreRed(), (255 + curtainRed) / 2, 2);
    // It belongs to its camera's picture: another camera showing the scene shows no curtain.
    group.alpha = 1;
    camera.SetEnabled(false);
    CameraObject({0, 0, -20}, "Intro");
    EXPECT_EQ(CentreRed(), 255);
}

} // namespace
} // namespace camera_test
