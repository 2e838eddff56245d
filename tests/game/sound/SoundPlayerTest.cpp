/*
 * Drives the effects player through named sound events and checks which clip lands on which of its
 * four sources. The fixture fills a library with clips whose names tell list and voice apart,
 * wires the player to it and to plain data objects for character, hold timer and move, and lets
 * each test change those objects directly. Each fixture test steps the world once before it asks
 * for a sound. The last two tests do without the fixture: one starts a player with the sound
 * stored as off, the other listens for the click a button asks for.
 */
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/UIsoundTrigger.h"
#include "game/visuals/scheme/CharacterData.h"
#include "tests/game/sound/SoundTestKit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sound_test {
namespace {

using topout::EventManager;
using topout::SoundPlayer;

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = library;
        // A name's stem tells which list a clip came from and its number which entry, so most
        // checks compare only the stem and leave the draw within the list free.
        s.uiSounds_click = {Named("click1"), Named("click2"), Named("click3")};
        s.uiSounds_success = Named("clickAlt");
        s.easyMoveSounds = {Named("easyF1"), Named("easyF2")};
        s.easyMoveMaleSounds = {Named("easyM1"), Named("easyM2")};
        s.mediumMoveSounds = {Named("mediumF1"), Named("mediumF2")};
        s.mediumMoveMaleSounds = {Named("mediumM1"), Named("mediumM2")};
        s.hardMoveSounds = {Named("hardF1"), Named("hardF2")};
        s.hardMoveMaleSounds = {Named("hardM1"), Named("hardM2")};
        s.fallSounds = {Named("fallF")};
        s.fallMaleSounds = {Named("fallM")};
        s.successSounds = {Named("topF")};
        s.successMaleSounds = {Named("topM")};
        s.landSounds = {Named("land1"), Named("land2")};
        s.clothSounds = {Named("cloth1"), Named("cloth2"), Named("cloth3")};
        // Character 0 has code 1 and character 1 has code 0.
        character.maleFemale = {1, 0};

        engine::Runtime::Batch batch(world.rt);
        player = &world.rt.CreateObject("SoundPlayer").AddComponent<SoundPlayer>();
        // The player is given the address of the fixture's library, so a test can change a list
        // later and the next sound uses the change.
        player->sound = &library;
        player->soundPlayer_voice = voice = &world.Source("Voice");
        player->soundPlayer_cloth = cloth = &world.Source("Cloth");
        player->soundPlayer_overflow = overflow = &world.Source("Overflow");
        player->uiSource = ui = &world.Source("Interface");
        player->charData = &character;
        player->holdTimer = &timer;
        player->move = &move;
        // Four different volumes, so a source restored to another one's level is noticed.
        player->volVoice = 0.7f;
        player->volCloth = 0.5f;
        player->volOverflow = 0.8f;
        player->volUI = 0.6f;
    }
    void Play(const std::string& name) { EventManager::TriggerKey(EventManager::PLAY_SOUND.key, name); }
    // The voice clips of `moves` hand moves asked for with `secondsLeft` on the hold.
    std::set<std::string> HandMoveVoices(float secondsLeft, int moves = 40) {
        std::set<std::string> heard;
        for (int i = 0; i < moves; ++i) {
            // The order matters: OnMoveCommand stores the time left in holdTimerCache, and the
            // MOVE event then chooses the voice from that stored value, not from the timer.
            timer.currentTimer = secondsLeft;
            player->OnMoveCommand();
            Play("MOVE");
            // A set, because the question is which clips can come at all. With four candidates
            // about equally likely, the odds of missing a given one in 40 moves are near 0.75 to
            // the power 40, about 1 in 100,000.
            heard.insert(NameOf(voice));
        }
        return heard;
    }

    SoundWorld world;
    topout::SoundLibrary library;
    topout::CharacterData character;
    topout::HoldTimerData timer;
    topout::MoveData move;
    SoundPlayer* player = nullptr;
    engine::AudioSource *voice = nullptr, *cloth = nullptr, *overflow = nullptr, *ui = nullptr;
};

TEST_F(SoundPlayerTest, AFeetMoveOnlyRustlesTheClothes) {
    world.Step();
    move.activeBodyPart = topout::MoveData::kFeet;
    Play("MOVE");
    EXPECT_TRUE(cloth->isPlaying());
    EXPECT_EQ(NameOf(cloth).rfind("cloth", 0), 0u);
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(SoundPlayerTest, TheVoiceStrainsMoreAsTheHoldRunsOutOfTime) {
    world.Step();
    // At a chance of 1 a voice has to come, so the clip's name depends on the time alone.
    player->moveSoundProb = 1;
    // No move asked for yet: the time left counts as 1.5 s, an easy move.
    Play("MOVE");
    EXPECT_EQ(NameOf(voice).rfind("easyF", 0), 0u);
    EXPECT_EQ(player->holdTimerCache, 1.5f);

    // `chance` goes into moveSoundProb. At 0.3 s left a chance of 1 makes the hard voice come
    // about half the time, and a chance of 0 leaves only the easy one.
    struct Case {
        float secondsLeft;
        float chance;
        std::set<std::string> voices;
    };
    const Case cases[] = {
        {2.5f, 1, {"easyF1", "easyF2"}},
        // An untimed hold reads exactly 1 s and is remembered as 4: no effort.
        {1.0f, 1, {"easyF1", "easyF2"}},
        {0.7f, 1, {"mediumF1", "mediumF2"}},
        // Under 0.4 s the hard voice comes at half the chance, the easy one otherwise.
        {0.3f, 1, {"hardF1", "hardF2", "easyF1", "easyF2"}},
        {0.3f, 0, {"easyF1", "easyF2"}},
    };
    for (const Case& c : cases) {
        player->moveSoundProb = c.chance;
        EXPECT_EQ(HandMoveVoices(c.secondsLeft), c.voices) << c.secondsLeft << " s left, chance " << c.chance;
    }
    // The timer reads 1 but the cache must read 4, which is why the second case above stays easy
    // and does not strain.
    timer.currentTimer = 1;
    player->OnMoveCommand();
    EXPECT_EQ(player->holdTimerCache, 4.0f);
}

TEST_F(SoundPlayerTest, ANewClipIsNeverTheOneTheSourceHoldsUnlessThereIsNoOther) {
    world.Step();
    std::string last;
    // Free draws from three clips would pass 30 plays without a repeat only about once in 100,000
    // runs, so passing means that the clip held is really left out.
    for (int i = 0; i < 30; ++i) {
        Play("CLICK");
        EXPECT_NE(NameOf(ui), last);
        last = NameOf(ui);
    }
    // With a single clip, leaving out the one held would leave nothing, so the second click has to
    // play it again.
    library.uiSounds_click = {Named("only")};
    Play("CLICK");
    Play("CLICK");
    EXPECT_EQ(NameOf(ui), "only");
    EXPECT_TRUE(ui->isPlaying());
}

TEST_F(SoundPlayerTest, EachNamedEffectPlaysItsClipOnItsSource) {
    world.Step();
    Play("FALL");
    // The cry goes to the overflow source while the clothes rustle on their own, so one event
    // fills two sources.
    EXPECT_EQ(NameOf(overflow), "fallF");
    EXPECT_EQ(NameOf(cloth).rfind("cloth", 0), 0u);
    Play("LAND");
    // The list also has land2, yet the name is checked in full: landing takes the first clip and
    // draws no lot.
    EXPECT_EQ(NameOf(overflow), "land1");
    Play("JUMPLAND");
    // A jump's landing borrows the medium effort voice but plays it on the overflow source, not on
    // the voice.
    EXPECT_EQ(NameOf(overflow).rfind("mediumF", 0), 0u);
    Play("CLICK_ALT");
    EXPECT_EQ(NameOf(ui), "clickAlt");

    // Names are exact; anything else plays nothing.
    voice->Stop();
    // All four are silenced first, so that anything playing afterwards was started by one of the
    // names below.
    overflow->Stop();
    ui->Stop();
    cloth->Stop();
    // A wrong case, a trailing space, an empty name and an unknown one.
    for (const char* name : {"move", "SUCCESS ", "", "BEEP"}) Play(name);
    for (const engine::AudioSource* s : {voice, overflow, ui, cloth}) EXPECT_FALSE(s->isPlaying());
    // An empty list plays nothing either.
    library.fallSounds.clear();
    // Only the overflow source is checked, since a fall also rustles the clothes from a list that
    // still has clips.
    Play("FALL");
    EXPECT_FALSE(overflow->isPlaying());
}

TEST_F(SoundPlayerTest, TheTopOutCheerStartsOneAndAHalfSecondsLater) {
    world.Step();
    Play("SUCCESS");
    EXPECT_EQ(NameOf(voice), "topF");
    // The source counts as playing from the moment it is asked, although its time stands at 0
    // until the wait is over.
    EXPECT_TRUE(voice->isPlaying());
    world.Seconds(1.45);
    EXPECT_EQ(voice->time(), 0.0f) << "still waiting";
    // This brings the total to 1.55 s, just past the start; the earlier check at 1.45 s lay just
    // before it.
    world.Seconds(0.1);
    EXPECT_GT(voice->time(), 0.0f);
}

TEST_F(SoundPlayerTest, GenderCodeOneSpeaksWithThePlainListsAnyOtherWithTheMaleOnes) {
    world.Step();
    // Character 5 lies beyond the two codes of the fixture and falls to the male lists, as code 0
    // does.
    const struct {
        int selected;
        const char* fall;
    } cases[] = {{0, "fallF"}, {1, "fallM"}, {5, "fallM"}};
    for (const auto& c : cases) {
        character.characterSelected = c.selected;
        Play("FALL");
        EXPECT_EQ(NameOf(overflow), c.fall) << "character " << c.selected;
    }
}

TEST_F(SoundPlayerTest, PlayMoveSoundPlaysTheIntensitysListByChance) {
    world.Step();
    player->moveSoundProb = 1;
    const char* const lists[] = {"easyF", "mediumF", "hardF"};
    for (int intensity = 0; intensity < 3; ++intensity) {
        // Called directly, so neither the hold timer nor the body part has a say in the choice.
        player->PlayMoveSound(intensity);
        EXPECT_EQ(NameOf(voice).rfind(lists[intensity], 0), 0u) << intensity;
    }
    voice->Stop();
    // The last loud clip is cleared away, so the one check at the end covers both calls: an
    // intensity beyond 2 at full chance, and a valid one at no chance.
    voice->clip = nullptr;
    player->PlayMoveSound(3);
    player->moveSoundProb = 0;
    player->PlayMoveSound(1);
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(SoundPlayerTest, TheSoundSwitchSilencesEverySourceAndIsStored) {
    world.Step();
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, false);
    EXPECT_EQ(world.rt.settings().GetString("Sound"), "False");
    for (const engine::AudioSource* s : {voice, cloth, overflow, ui}) EXPECT_EQ(s->volume, 0.0f);
    // Switching off never stops a sound.
    Play("CLICK");
    // It plays at volume 0, so a sound begun while switched off can be heard as soon as the switch
    // goes back on.
    EXPECT_TRUE(ui->isPlaying());
    EventManager::TriggerEvent(EventManager::SOUND_TOGGLE, true);
    EXPECT_EQ(voice->volume, 0.7f);
    EXPECT_EQ(cloth->volume, 0.5f);
    EXPECT_EQ(overflow->volume, 0.8f);
    EXPECT_EQ(ui->volume, 0.6f);
}

TEST(SoundPlayerStartTest, StartsSilentWhenTheSettingSaysSo) {
    SoundWorld world;
    world.rt.settings().SetString("Sound", "False");
    SoundPlayer* player = nullptr;
    {
        engine::Runtime::Batch batch(world.rt);
        player = &world.rt.CreateObject("SoundPlayer").AddComponent<SoundPlayer>();
        // Only the interface source is wired; starting up has to cope with the other sources and
        // the library being left unset.
        player->uiSource = &world.Source("Interface");
        player->volUI = 0.6f;
    }
    world.Step();
    EXPECT_EQ(player->uiSource->volume, 0.0f);
}

TEST(UIsoundTriggerTest, SaysSoundAndAsksForAClick) {
    SoundWorld world;
    std::string heard;
    struct Ear : engine::Component {
        std::string* into = nullptr;
        // Appends instead of assigning, so a click asked for twice would read CLICKCLICK and fail
        // the comparison.
        void On(const std::string& payload) { *into += payload; }
    };
    auto& ear = world.rt.CreateObject("Ear").AddComponent<Ear>();
    ear.into = &heard;
    EventManager::Subscribe(EventManager::PLAY_SOUND, &ear, &Ear::On);
    engine::ScopedLogCapture log;
    // There is no SoundPlayer in this world: the button only sends the request, and whoever
    // subscribes turns it into sound.
    world.rt.CreateObject("Button").AddComponent<topout::UIsoundTrigger>().PlayUISound();
    EXPECT_EQ(heard, "CLICK");
    EXPECT_TRUE(log.sink.Contains("sound"));
}

} // namespace
} // namespace sound_test
