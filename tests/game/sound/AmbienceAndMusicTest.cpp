/*
 * Runs the ambience and music players in a small made-up world and reads the outcome off their
 * audio sources. The ambience tests send a change of place or a sound switch through EventManager,
 * advance the world, then compare clip names and volumes with those of two invented places. How
 * the world is advanced matters: a change of place fades over frames and a noise waits for its
 * timer, while a switch takes effect within its own event. The music test builds its own world and
 * shares nothing with the fixture.
 */
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/sound/AmbientPlayer.h"
#include "game/sound/MusicPlayer.h"
#include "tests/game/sound/SoundTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sound_test {
namespace {

using topout::AmbientPlayer;
using topout::EventManager;
using topout::LocationSoundLibrary;

class AmbientPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The four volumes all differ, so a source given the wrong place or the wrong layer shows
        // up in the numbers.
        places.locationAudioData = {Place("Lake", 0.5f, 0.3f), Place("Peak", 0.8f, 0.4f)};
        Build();
    }
    // Clip names grow out of the place's name, so a test can tell what a source holds by name
    // alone: "Lake" gives Lake1, Lake2, LakeNoise1, LakeNoise2 and LakeFar.
    static LocationSoundLibrary::LocationAudio Place(const std::string& name, float primary, float secondary) {
        LocationSoundLibrary::LocationAudio a;
        a.locationName = name;
        a.primaryAtmo = Named(name + "1", 1);
        a.secondaryAtmo = Named(name + "2", 1);
        a.primaryAtmoVolume = primary;
        a.secondaryAtmoVolume = secondary;
        a.primaryNoiseClips = {Named(name + "Noise1", 1), Named(name + "Noise2", 1)};
        a.secondaryNoiseClips = {Named(name + "Far", 1)};
        a.noiseVolumeRange = {0.2f, 0.4f};
        return a;
    }
    void Build() {
        engine::Runtime::Batch batch(world.rt);
        ambient = &world.rt.CreateObject("AmbientPlayer").AddComponent<AmbientPlayer>();
        ambient->sound = &places;
        ambient->firstLocation = "Lake";
        ambient->source_primaryAtmo = primary = &world.Source("PrimaryAtmo");
        ambient->source_secondaryAtmo = secondary = &world.Source("SecondaryAtmo");
        primary->loop = secondary->loop = true;
        ambient->source_primaryNoise = noise = &world.Source("PrimaryNoise");
        ambient->source_secondaryNoise = farNoise = &world.Source("SecondaryNoise");
    }
    void Arrive(const std::string& location) {
        EventManager::TriggerEvent(EventManager::SCENE_CHANGE_COMPLETE, location);
    }

    SoundWorld world;
    LocationSoundLibrary places;
    // Borrowed from the world's objects, never deleted here, and null until SetUp has run Build.
    AmbientPlayer* ambient = nullptr;
    engine::AudioSource *primary = nullptr, *secondary = nullptr, *noise = nullptr, *farNoise = nullptr;
};

TEST_F(AmbientPlayerTest, AChangeOfPlaceFadesOutAndInAStepAFrame) {
    // A fresh source starts at full volume: the first place fades that out before it comes in.
    world.Step(30);
    // Thirty frames are ample: about ten steps of 0.1 down from full volume and five up to 0.5.
    EXPECT_EQ(NameOf(primary), "Lake1");
    EXPECT_NEAR(primary->volume, 0.5f, 1e-5);
    EXPECT_NEAR(secondary->volume, 0.3f, 1e-5);

    Arrive("Peak");
    // Index 0 holds the state before the first frame, so steps[i] and clips[i] are what frame i
    // left behind.
    std::vector<float> steps{primary->volume};
    std::vector<std::string> clips{NameOf(primary)};
    for (int frame = 0; frame < 16; ++frame) {
        world.Step();
        steps.push_back(primary->volume);
        clips.push_back(NameOf(primary));
    }
    // Down a step a frame to nothing (a rounding step may add a frame), the clip changes, up a
    // step a frame to the place's volume, at most one step over.
    size_t change = 0;
    while (change < clips.size() && clips[change] == "Lake1") ++change;
    ASSERT_GE(change, 5u);
    ASSERT_LE(change, 6u);
    // From 0.5 the first four frames leave 0.4, 0.3, 0.2 and 0.1, still with the old clip.
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(steps[i - 1] - steps[i], 0.1f, 1e-4) << "down, step " << i;
    EXPECT_EQ(steps[change - 1], 0.0f) << "all the way down";
    // The frame that changes the clip also takes the first step up, so it reads 0.1 and the eighth
    // reads 0.8.
    for (size_t i = change; i < change + 8; ++i) EXPECT_NEAR(steps[i], 0.1f * static_cast<float>(i - change + 1), 1e-4) << i;
    EXPECT_EQ(clips.back(), "Peak1");
    EXPECT_GE(steps.back(), 0.8f - 1e-5f);
    EXPECT_LE(steps.back(), 0.9f + 1e-5f);
    EXPECT_TRUE(primary->isPlaying());
    EXPECT_EQ(NameOf(secondary), "Peak2");
}

TEST_F(AmbientPlayerTest, AnUnknownPlaceKeepsTheAmbienceAndSaysSoOnce) {
    world.Step(30);
    // Capturing starts once the first place has settled, so the count covers the arrival alone;
    // ten frames would expose a message repeated every frame.
    engine::ScopedLogCapture log;
    Arrive("Nowhere");
    world.Step(10);
    EXPECT_EQ(log.sink.Count("no ambience of its own for Nowhere; the last place's sound goes on"), 1);
    EXPECT_EQ(NameOf(primary), "Lake1");
    EXPECT_NEAR(primary->volume, 0.5f, 1e-5);
    EXPECT_EQ(ambient->locationAudio->locationName, "Lake");
}

TEST_F(AmbientPlayerTest, WithSoundOffAPlaceLoadsSilentAndSwitchingOnRestoresItAtOnce) {
    world.Step(30);
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, false);
    EXPECT_EQ(world.rt.settings().GetString("Sound"), "False");
    for (const engine::AudioSource* s : {primary, secondary, noise, farNoise}) EXPECT_EQ(s->volume, 0.0f);
    Arrive("Peak");
    world.Step(20);
    // The clip still changes with the sound off, so switching on later finds the new place loaded.
    EXPECT_EQ(NameOf(primary), "Peak1");
    EXPECT_EQ(primary->volume, 0.0f);
    EXPECT_EQ(secondary->volume, 0.0f);

    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, true);
    // No frame passes after the switch, so these volumes are set outright, not faded. The noise
    // gets a range because its volume lies within noiseVolumeRange.
    EXPECT_EQ(primary->volume, 0.8f);
    EXPECT_EQ(secondary->volume, 0.4f);
    EXPECT_GE(noise->volume, 0.2f);
    EXPECT_LE(noise->volume, 0.4f);
}

TEST_F(AmbientPlayerTest, NoisesComeByChanceWhenTheirTimerRunsOut) {
    auto& lake = *places.GetLocationAudio("Lake");
    // Chances of 1 and 0 take the luck out: the near noise must come, and the far one must not,
    // though its shorter 2 s timer has run out too.
    lake.primaryNoiseProb = 1;
    lake.secondaryNoiseProb = 0;
    world.Seconds(2.9);
    EXPECT_FALSE(noise->isPlaying()) << "the first noise waits for the 3 s interval";
    world.Seconds(0.2);
    ASSERT_TRUE(noise->isPlaying());
    EXPECT_EQ(NameOf(noise).rfind("LakeNoise", 0), 0u);
    EXPECT_GE(noise->volume, 0.2f);
    EXPECT_LE(noise->volume, 0.4f);
    EXPECT_FALSE(farNoise->isPlaying());

    // Off: the noises go on, unheard.
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, false);
    // Stopped by hand, so that playing again proves a new start; 3.1 s covers one whole interval.
    noise->Stop();
    world.Seconds(3.1);
    EXPECT_TRUE(noise->isPlaying());
    EXPECT_EQ(noise->volume, 0.0f);
}

TEST(AmbientPlayerStartTest, ThePlaceHeardFirstIsAutumnLakeUnlessTheSceneSaysOtherwise) {
    AmbientPlayer player;
    EXPECT_EQ(player.firstLocation, "AutumnLake");
    EXPECT_EQ(player.primaryNoiseInterval, 3.0f);
    EXPECT_EQ(player.secondaryNoiseInterval, 2.0f);
}

TEST(MusicPlayerTest, TheMusicSwitchSetsTheVolumeAndIsStored) {
    SoundWorld world;
    // Stored before the component exists, so the silence after the first step comes from the
    // setting and not from an event.
    world.rt.settings().SetString("Music", "False");
    topout::MusicPlayer* music = nullptr;
    {
        engine::Runtime::Batch batch(world.rt);
        music = &world.rt.CreateObject("MusicPlayer").AddComponent<topout::MusicPlayer>();
        music->musicSource = &world.Source("Music");
        music->volMusic = 0.45f;
    }
    world.Step();
    EXPECT_EQ(music->musicSource->volume, 0.0f);
    EventManager::TriggerEvent(EventManager::MUSIC_TOGGLE, true);
    EXPECT_EQ(music->musicSource->volume, 0.45f);
    EXPECT_EQ(world.rt.settings().GetString("Music"), "True");
    // The effects switch is not the music's.
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, false);
    EXPECT_EQ(music->musicSource->volume, 0.45f);
}

} // namespace
} // namespace sound_test
