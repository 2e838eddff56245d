/*
 * Checks where the matcher puts the wall, the scenery and the main camera in menus and in play,
 * and how number keys change the current boulder. The boulder asset is shared both ways: tests
 * write its index to set up a case, and the matcher writes it back after a key. That index picks a
 * scenery point and a camera depth together, and results are compared as position text.
 */
#include "game/camera/CameraAssetMatcher.h"
#include "engine/core/VectorText.h"
#include "game/camera/CameraFollower.h"
#include "game/climbing/legacy/BoulderData.h"
#include "tests/game/camera/CameraWorld.h"

#include <gtest/gtest.h>

namespace camera_test {
namespace {

using topout::CameraAssetMatcher;
using topout::EventManager;

class CameraAssetMatcherTest : public CameraWorld {
protected:
    topout::BoulderData& boulders = rt.Asset<topout::BoulderData>("BoulderData");
    engine::GameObject& rig = rt.CreateObject("Rig");
    engine::GameObject& camera = CameraObject({4, 4, -5});
    engine::GameObject& wall = rt.CreateObject("Wall");
    engine::GameObject& scenery = rt.CreateObject("Scenery");
    topout::CameraFollower& follower = rig.AddComponent<topout::CameraFollower>();
    CameraAssetMatcher& matcher = rt.CreateObject("Matcher").AddComponent<CameraAssetMatcher>();

    CameraAssetMatcherTest() {
        camera.SetParent(&rig);
        // Points and zooms pair up by index, and no value repeats between boulders, so a position
        // tells which index was used.
        boulders.cameraPoints = {{1, 2, 30}, {10, 0, 40}, {20, 0, 50}};
        boulders.cameraZoom = {-11, -12, -13};
        matcher.gameplayAssetsRoot = &wall;
        matcher.sceneAssetsRoot = &scenery;
        matcher.boulderData = &boulders;
        follower.followPlayer = true;
        // Runs the matcher once with its references set; this alone leaves the menu framing that
        // the first test expects.
        Frame();
    }
    static std::string At(engine::GameObject& object) {
        return engine::ToText(object.transform().position());
    }
    // Holds the key for one frame and lets go in the next, so a full press is over on return.
    void Release(engine::Key key) {
        Queue([key](engine::Input& in) { in.SetKey(key, true); });
        Frame();
        Queue([key](engine::Input& in) { in.SetKey(key, false); });
        Frame();
    }
};

TEST_F(CameraAssetMatcherTest, MenusHideTheWallAndPlayBringsItBackInTheBouldersFraming) {
    EXPECT_TRUE(log.sink.Contains("ASSETMATCHER"));
    EXPECT_TRUE(log.sink.Contains("hide player"));
    // Hidden here means moved 100 units down; play puts the wall back at the origin.
    EXPECT_EQ(At(wall), "(0.0, -100.0, 0.0)");
    // The camera began at (4, 4, -5): x and y are centred and z becomes the first zoom, -11.
    EXPECT_EQ(At(camera), "(0.0, 0.0, -11.0)");
    EXPECT_EQ(At(scenery), "(1.0, 2.0, 30.0)");

    boulders.currentBoulder = 1;
    Trigger(EventManager::MENU_TRANSITION_COMPLETE, "GAME");
    EXPECT_TRUE(log.sink.Contains("show player"));
    EXPECT_EQ(At(wall), "(0.0, 0.0, 0.0)");
    EXPECT_EQ(At(camera), "(0.0, 0.0, -12.0)");
    EXPECT_EQ(At(scenery), "(10.0, 0.0, 40.0)");

    // Any other section is a menu, whatever the current boulder.
    Trigger(EventManager::MENU_TRANSITION_COMPLETE, "LOCATION_MENU");
    // The index is still 1, yet the menu uses the point and zoom of boulder 0.
    EXPECT_EQ(At(wall), "(0.0, -100.0, 0.0)");
    EXPECT_EQ(At(camera), "(0.0, 0.0, -11.0)");
    EXPECT_EQ(At(scenery), "(1.0, 2.0, 30.0)");
}

TEST_F(CameraAssetMatcherTest, NumberKeysStepThroughTheBouldersAndWrapAround) {
    struct Case {
        int from;
        engine::Key key;
        int to;
    };
    const Case cases[] = {
        {0, engine::Key::Num2, 1},
        {2, engine::Key::Num2, 0}, // past the last boulder: the first
        {0, engine::Key::Num1, 2}, // before the first: the last
        {1, engine::Key::Num3, 1}, // not a boulder key
    };
    // Each case sets its own start. The last one sets 1, but its key moves nothing, so the scenery
    // stays at point 2, where the third case left it.
    for (const Case& c : cases) {
        boulders.currentBoulder = c.from;
        Release(c.key);
        EXPECT_EQ(boulders.currentBoulder, c.to) << c.from << " " << engine::KeyName(c.key);
    }
    // A switch shows the boulder in play, and the climbing camera above the main one lets go.
    EXPECT_EQ(At(scenery), "(20.0, 0.0, 50.0)");
    // No GAME event was sent: the key switch itself raised the wall from -100.
    EXPECT_EQ(At(wall), "(0.0, 0.0, 0.0)");
    EXPECT_FALSE(follower.followPlayer);
}

TEST_F(CameraAssetMatcherTest, BothKeysInOneFrameCancelOut) {
    boulders.currentBoulder = 1;
    Queue([](engine::Input& in) {
        in.SetKey(engine::Key::Num1, true);
        in.SetKey(engine::Key::Num2, true);
    });
    Frame();
    Queue([](engine::Input& in) {
        in.SetKey(engine::Key::Num1, false);
        in.SetKey(engine::Key::Num2, false);
    });
    Frame();
    // One step back and one forward from 1 give 1 again. The scenery still leaves its menu place
    // for point 1, so the keys were handled, not ignored.
    EXPECT_EQ(boulders.currentBoulder, 1);
    EXPECT_EQ(At(scenery), "(10.0, 0.0, 40.0)");
}

} // namespace
} // namespace camera_test
