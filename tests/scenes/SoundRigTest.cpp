#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/sound/AmbientPlayer.h"
#include "game/sound/MusicPlayer.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundPlayer.h"
#include "scenes/Scenes.h"
#include "scenes/SoundRig.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace scenes {
namespace {

using namespace topout;

class KeyScript : public engine::Platform {
public:
    std::function<void(engine::Input&)> next;
    void PollInput(engine::Input& input, double) override {
        if (next) next(input);
        next = nullptr;
    }
    void Present(const engine::DrawList&, const engine::TextureStore&) override {}
};

// The shipped game climbing its first route: the sound objects live through the scene loads,
// get their clips, follow the area, and the voice hears how long the hold had left.
TEST(SoundRigTest, ThePlayersOutliveTheScenesGetTheirClipsAndHearTheHoldTimeOfAMove) {
    engine::RuntimeOptions options;
    options.assetsDir = TOPOUT_ASSETS_DIR;
    options.deterministicFiles = true;
    engine::Runtime rt(options);
    rt.settings().SetInt("FirstPlay", 1); // the controls were chosen on an earlier evening
    KeyScript keys;
    rt.SetPlatform(&keys);
    RegisterScenes(rt);
    RequestRoute(rt, "right_left_right");
    rt.LoadSceneNow(kStartScene);
    auto frames = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) rt.Frame(1.0 / 60);
    };
    // With nothing to play them on, no clips are made; they come once there is a mixer.
    frames(1);
    auto* bank = rt.FindObjectOfType<SoundBank>();
    ASSERT_NE(bank, nullptr);
    EXPECT_FALSE(bank->handedOver());
    EXPECT_EQ(FindSoundPlayer(rt)->sound->landSounds.size(), 0u);
    rt.EnableSound();
    // The clicks, the cloth of a move and the music are there in the first frame with a mixer;
    // the voices and the place's loops follow from a worker.
    rt.Frame(1.0 / 60);
    EXPECT_GE(FindSoundPlayer(rt)->sound->uiSounds_click.size(), 2u);
    EXPECT_FALSE(FindSoundPlayer(rt)->sound->clothSounds.empty());
    EXPECT_TRUE(FindSoundPlayer(rt)->sound->easyMoveSounds.empty());
    EXPECT_TRUE(rt.FindObjectOfType<MusicPlayer>()->musicSource->isPlaying());
    EXPECT_EQ(bank->placeMade(), "Island_Scene");
    frames(6);
    EXPECT_TRUE(bank->handedOver());
    EXPECT_FALSE(FindSoundPlayer(rt)->sound->easyMoveSounds.empty());
    // Only the place the player is in has its sound made: the title's island let its go.
    EXPECT_EQ(bank->placeMade(), "Alpine");
    auto* places = rt.FindObjectOfType<AmbientPlayer>()->sound;
    EXPECT_FALSE(places->GetLocationAudio("Island_Scene")->primaryAtmo);
    EXPECT_FALSE(places->GetLocationAudio("SeaCliff")->primaryAtmo);
    auto* ambient = rt.FindObjectOfType<AmbientPlayer>();
    ASSERT_NE(ambient, nullptr);
    ASSERT_NE(ambient->locationAudio, nullptr);
    EXPECT_EQ(ambient->locationAudio->locationName, "Alpine");
    for (engine::AudioSource* layer : {ambient->source_primaryAtmo, ambient->source_secondaryAtmo}) {
        EXPECT_TRUE(layer->isPlaying());
        EXPECT_TRUE(layer->loop);
        EXPECT_EQ(layer->clip, layer == ambient->source_primaryAtmo ? ambient->locationAudio->primaryAtmo
                                                                     : ambient->locationAudio->secondaryAtmo);
    }
    auto* music = rt.FindObjectOfType<MusicPlayer>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->musicSource->isPlaying());

    SoundPlayer* voice = FindSoundPlayer(rt);
    ASSERT_NE(voice, nullptr);
    auto& timer = rt.Asset<HoldTimerData>("HoldTimerData");
    keys.next = [&](engine::Input& in) {
        timer.currentTimer = 0.3f;
        in.SetKey(engine::Key::Right, true);
    };
    rt.Frame(1.0 / 60);
    keys.next = [](engine::Input& in) { in.SetKey(engine::Key::Right, false); };
    frames(0.2);
    EXPECT_NEAR(voice->holdTimerCache, 0.3f, 0.02f);
    EXPECT_TRUE(voice->soundPlayer_cloth->isPlaying());

    // Up the wall, then the hold lets go: one cry as the fall starts, one thud on the mat.
    for (engine::Key key : {engine::Key::Up, engine::Key::W, engine::Key::Up, engine::Key::W}) {
        keys.next = [key](engine::Input& in) { in.SetKey(key, true); };
        rt.Frame(1.0 / 60);
        keys.next = [key](engine::Input& in) { in.SetKey(key, false); };
        frames(0.8);
    }
    engine::GameObject& ear = rt.CreateObject("Ear");
    rt.DontDestroyOnLoad(ear);
    auto& journal = ear.AddComponent<flow_test::BusJournal>();
    journal.Follow({EventManager::PLAY_SOUND});
    timer.timerIsOn = true;
    timer.currentTimer = 0;
    frames(4);
    std::vector<std::string> fall;
    for (const std::string& e : journal.entries)
        if (e != "SOUND:MOVE") fall.push_back(e);
    EXPECT_EQ(fall, (std::vector<std::string>{"SOUND:FALL", "SOUND:LAND"}));
    EXPECT_EQ(voice->soundPlayer_overflow->clip, voice->sound->landSounds.front()) << "the thud is heard";
    rt.SetPlatform(nullptr);
}

} // namespace
} // namespace scenes
