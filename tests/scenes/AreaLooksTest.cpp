/*
 * Checks that the places the game can show are fully dressed, and that a place's light reaches the
 * climbing wall and the mat. The first test collects place names from the packaged catalogue and
 * three fixed ones, then looks each up in the scenery, light and sound data. The second puts a
 * bare wall and mat in a runtime, builds the scenery around them and compares their tint with the
 * light for that place.
 */
#include "engine/scene/Runtime.h"
#include "game/content/ContentManager.h"
#include "game/sound/LocationSoundLibrary.h"
#include "game/sound/clips/AmbienceClips.h"
#include "game/visuals/scenery/SceneryStyle.h"
#include "game/visuals/scheme/AreaLight.h"
#include "game/visuals/wall/LandingZoneGraphic.h"
#include "game/visuals/wall/WallGraphic.h"
#include "scenes/Scenery.h"
#include "scenes/Scenes.h"
#include "scenes/SoundRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace scenes {
namespace {

using namespace topout;

// Every place the game can show: the packaged catalogue's areas, the title's island, and the
// sea cliff and the desert tower.
std::set<std::string> KnownPlaces(engine::Runtime& rt) {
    std::set<std::string> places{kTitleScene, "SeaCliff", "DesertTower"};
    Metadata catalogue;
    std::string problem;
    // A failed read is reported here, but the function still returns, so the caller goes on with
    // the three fixed names.
    EXPECT_TRUE(ContentManager::ReadCatalogue(rt.resources(), catalogue, problem)) << problem;
    for (const AreaMetadata& area : catalogue.areas) places.insert(area.sceneID);
    return places;
}

TEST(AreaLooksTest, EveryKnownPlaceHasItsOwnSceneryLightAndSound) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    engine::Runtime rt(options);
    BuildSoundRig(rt);
    auto& library = rt.Asset<LocationSoundLibrary>("LocationSoundLibrary");
    const auto& sounding = clips::SoundingPlaces();
    for (const std::string& place : KnownPlaces(rt)) {
        EXPECT_NE(scenery_style::FindArea(place), nullptr) << place << " has no scenery";
        EXPECT_NE(FindAreaLight(place), nullptr) << place << " has no light";
        const auto* audio = library.GetLocationAudio(place);
        // Stops the test at a null, because the next line reads through this pointer; the checks
        // above carry on to the other places.
        ASSERT_NE(audio, nullptr) << place << " has no ambience levels";
        EXPECT_GT(audio->primaryAtmoVolume, 0) << place;
        EXPECT_NE(std::find(sounding.begin(), sounding.end(), place), sounding.end()) << place << " has no clips";
    }
}

TEST(AreaLooksTest, ThePlacesLightFallsOnTheWallAndMatAndAnUnknownPlaceLeavesThemWhite) {
    for (const char* place : {"SeaCliff", "Moonbase"}) {
        engine::Runtime rt;
        auto& wall = rt.CreateObject("Wall").AddComponent<WallGraphic>();
        auto& mat = rt.CreateObject("LandingZone").AddComponent<LandingZoneGraphic>();
        BuildScenery(rt, place);
        const AreaLight light = LightFor(place);
        EXPECT_EQ(wall.light.g, light.wall.g) << place;
        EXPECT_EQ(mat.light.b, light.mat.b) << place;
    }
    // The loop compares against LightFor itself, so it would also pass if both places were white.
    // These two lines pin real values: below 1 for the tinted place, exactly 1 for the unknown
    // one.
    EXPECT_LT(LightFor("SeaCliff").wall.g, 1) << "dawn tints the plywood";
    EXPECT_EQ(LightFor("Moonbase").wall.g, 1);
}

} // namespace
} // namespace scenes
