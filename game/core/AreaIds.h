#pragma once

// The areas' identifiers, which are also the names of their scenes, as the catalogue writes them.
// Code that keys something by an area (its look, its sounds, where jumps open) names it here, so a
// misspelt area is a compile error rather than a look that never shows.

namespace topout::areas {

inline constexpr const char* kAlpine = "Alpine";
inline constexpr const char* kAutumnLake = "AutumnLake";
inline constexpr const char* kIslandSpikes = "IslandSpikes";
inline constexpr const char* kSeaCliff = "SeaCliff";
inline constexpr const char* kDesertTower = "DesertTower";

} // namespace topout::areas
