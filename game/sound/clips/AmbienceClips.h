#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundLibrary.h"

#include <functional>
#include <string>
#include <vector>

namespace topout::clips {

// The sound of one place: two loops and the noises that now and then rise over them.
struct PlaceSounds {
    std::string location;
    engine::ClipRef primary, secondary;
    ClipList primaryNoises, secondaryNoises;
};

// The places that have a sound: Alpine (wind, distant birds), AutumnLake (lapping water,
// leaves), IslandSpikes (surf, gulls), SeaCliff (swell booming on rock, gulls echoing off it),
// DesertTower (dry wind, insects in the heat, a hawk) and the title's Island_Scene (soft
// waves, foam).
const std::vector<std::string>& SoundingPlaces();
// The sounds of one of them; nothing but the name for any other.
PlaceSounds MakePlaceSounds(const std::string& location);
// The same in steps (a loop, the other loop, each noise), for making them a little at a
// time: a step is called until it says it is done (true), a loop making a slice of itself a call.
using PlaceStep = std::function<bool(PlaceSounds&)>;
std::vector<PlaceStep> PlaceSteps(const std::string& location);

} // namespace topout::clips
