#include "scenes/SoundRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/climbing/MoveData.h"
#include "game/climbing/timers/HoldTimerData.h"
#include "game/core/AreaIds.h"
#include "game/sound/AmbientPlayer.h"
#include "game/sound/LocationSoundLibrary.h"
#include "game/sound/MasterLevel.h"
#include "game/sound/MusicPlayer.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundLibrary.h"
#include "game/sound/SoundPlayer.h"
#include "game/visuals/scheme/CharacterData.h"
#include "scenes/Wiring.h"

#include <string>
#include <vector>

namespace scenes {

using namespace topout;

namespace {

// Each source sits on a child object of its own, so one player can own several sources that are
// told apart by name.
engine::AudioSource& Source(engine::Runtime& rt, engine::GameObject& parent, const std::string& name) {
    return Child(rt, &parent, name).AddComponent<engine::AudioSource>();
}

// How loud each place is, and how often something in it calls out.
struct PlaceLevels {
    // Becomes `locationName`. The title's entry has to match `firstLocation` below,
    // "Island_Scene".
    const char* location;
    // Two volumes, then two probabilities, all given as fractions of 1. A last value of 0, as for
    // "IslandSpikes", sets that place's secondary noise probability to 0.
    float primary, secondary, primaryNoise, secondaryNoise;
};
constexpr PlaceLevels kPlaces[] = {
    {areas::kAlpine, 0.55f, 0.5f, 0.25f, 0.15f},
    {areas::kAutumnLake, 0.5f, 0.45f, 0.3f, 0.15f},
    {areas::kIslandSpikes, 0.55f, 0.45f, 0.3f, 0},
    {areas::kSeaCliff, 0.55f, 0.4f, 0.3f, 0.2f},
    {areas::kDesertTower, 0.5f, 0.35f, 0.25f, 0.15f},
    {"Island_Scene", 0.5f, 0.4f, 0.15f, 0},
};

// The gender code of each climber, in the order of the character choice: the slim climber has
// the higher voice, the stocky one the lower, the tall one the higher again.
const std::vector<int> kClimberVoices = {1, 0, 1};
// A climb mixes near -23.6 LUFS with peaks near -10 dBFS, right for a desktop's speakers; a
// handheld plays it 5 dB louder (about -18.6 LUFS, peaks about -5 dBFS, under the limiter).
constexpr float kHandheldMaster = 1.778f;

} // namespace

void BuildSoundRig(engine::Runtime& rt) {
    engine::GameObject& root = Child(rt, nullptr, "Sound");

    auto& effects = rt.Asset<SoundLibrary>("SoundLibrary");
    auto& places = rt.Asset<LocationSoundLibrary>("LocationSoundLibrary");
    if (places.locationAudioData.empty())
        for (const PlaceLevels& p : kPlaces) {
            LocationSoundLibrary::LocationAudio entry;
            entry.locationName = p.location;
            entry.primaryAtmoVolume = p.primary;
            entry.secondaryAtmoVolume = p.secondary;
            entry.primaryNoiseProb = p.primaryNoise;
            entry.secondaryNoiseProb = p.secondaryNoise;
            entry.noiseVolumeRange = {0.25f, 0.5f};
            places.locationAudioData.push_back(entry);
        }

    engine::GameObject& playerObject = Child(rt, &root, "SoundPlayer");
    auto& player = playerObject.AddComponent<SoundPlayer>();
    player.sound = &effects;
    player.soundPlayer_voice = &Source(rt, playerObject, "Voice");
    player.soundPlayer_cloth = &Source(rt, playerObject, "Cloth");
    player.soundPlayer_overflow = &Source(rt, playerObject, "Overflow");
    player.uiSource = &Source(rt, playerObject, "Interface");
    player.charData = &rt.Asset<CharacterData>("CharacterData");
    if (player.charData->maleFemale.empty()) player.charData->maleFemale = kClimberVoices;
    player.holdTimer = &rt.Asset<HoldTimerData>("HoldTimerData");
    player.move = &rt.Asset<MoveData>("MoveData");
    player.moveSoundProb = 0.6f;
    player.volVoice = 0.85f;
    player.volCloth = 0.6f;
    player.volOverflow = 0.85f;
    player.volUI = 0.6f;

    engine::GameObject& ambientObject = Child(rt, &root, "AmbientPlayer");
    auto& ambient = ambientObject.AddComponent<AmbientPlayer>();
    ambient.sound = &places;
    ambient.source_primaryAtmo = &Source(rt, ambientObject, "PrimaryAtmo");
    ambient.source_secondaryAtmo = &Source(rt, ambientObject, "SecondaryAtmo");
    ambient.source_primaryNoise = &Source(rt, ambientObject, "PrimaryNoise");
    ambient.source_secondaryNoise = &Source(rt, ambientObject, "SecondaryNoise");
    // The layers loop, silent until the first place fades in.
    for (engine::AudioSource* layer : {ambient.source_primaryAtmo, ambient.source_secondaryAtmo}) {
        layer->loop = true;
        layer->volume = 0;
    }
    // The start scene always opens on the title's island, which has no route loader to
    // announce it.
    ambient.firstLocation = "Island_Scene";

    engine::GameObject& musicObject = Child(rt, &root, "MusicPlayer");
    auto& music = musicObject.AddComponent<MusicPlayer>();
    music.musicSource = &Source(rt, musicObject, "Music");
    music.volMusic = 0.5f;

    Child(rt, &root, "MasterLevel").AddComponent<MasterLevel>().handheld = kHandheldMaster;

    auto& bank = Child(rt, &root, "SoundBank").AddComponent<SoundBank>();
    bank.effects = &effects;
    bank.places = &places;
    bank.musicSource = music.musicSource;
    bank.ambience = &ambient;
    // Last: it moves the objects under the root as they are now.
    rt.DontDestroyOnLoad(root);
}

// The result is null both when no object has that name and when the object lacks the component, so
// callers must test it. Nothing is cached: each call searches again.
SoundPlayer* FindSoundPlayer(engine::Runtime& rt) {
    engine::GameObject* object = rt.Find("SoundPlayer");
    return object ? object->GetComponent<SoundPlayer>() : nullptr;
}

} // namespace scenes
