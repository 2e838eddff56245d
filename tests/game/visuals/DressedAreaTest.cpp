#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/grid/GridData.h"
#include "game/climbing/PositionData.h"
#include "game/feedback/HoldOverlay.h"
#include "game/feedback/HoldOverlayManager.h"
#include "game/visuals/wall/HoldGraphic.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <functional>

namespace topout {
namespace {

// Presses and releases keys at the input step of the frames it is told to.
class KeyScript : public engine::Platform {
public:
    std::function<void(engine::Input&)> next;
    void PollInput(engine::Input& input, double) override {
        if (next) next(input);
        next = nullptr;
    }
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}
};

bool Marked(const HoldOverlayManager& overlays, engine::Vector3 cell) {
    for (const auto& overlay : overlays.activeOverlays)
        if (overlay && overlay->pos == cell.XY()) return true;
    return false;
}

// The shipped game's area scene, dressed, climbing the first route.
TEST(DressedAreaTest, AShippedRouteIsDressedAndTheOverlaysFollowTheClimber) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    KeyScript keys;
    rt.SetPlatform(&keys);
    scenes::RegisterScenes(rt);
    scenes::RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(scenes::kStartScene);
    auto frames = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            rt.Frame(1.0 / 60);
    };
    frames(7);

    // One hold object per hold of the 5 x 8 route (11 holds), and the landing mat under it.
    EXPECT_EQ(rt.FindObjectsOfType<HoldGraphic>().size(), 11u);
    ASSERT_NE(rt.Find("LandingZone"), nullptr);
    auto* overlays = rt.FindObjectOfType<HoldOverlayManager>();
    ASSERT_NE(overlays, nullptr);
    const auto& positions = rt.Asset<PositionData>("PositionData");
    ASSERT_EQ(positions.primaryPosition, (engine::Vector3{1, 1, 0}));
    EXPECT_TRUE(Marked(*overlays, {1, 1, 0}));
    EXPECT_TRUE(Marked(*overlays, {1, 0, 0}));

    engine::ScopedLogCapture log;
    keys.next = [](engine::Input& in) { in.SetKey(engine::Key::Right, true); };
    rt.Frame(1.0 / 60);
    keys.next = [](engine::Input& in) { in.SetKey(engine::Key::Right, false); };
    frames(1.5);
    ASSERT_TRUE(log.sink.Contains("Go for it!"));
    EXPECT_EQ(positions.primaryPosition, (engine::Vector3{2, 1, 0}));
    EXPECT_TRUE(Marked(*overlays, {2, 1, 0}));
    EXPECT_FALSE(Marked(*overlays, {1, 1, 0}));
    EXPECT_TRUE(Marked(*overlays, {1, 0, 0}));
    rt.SetPlatform(nullptr);
}

} // namespace
} // namespace topout
