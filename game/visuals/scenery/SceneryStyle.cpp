#include "game/visuals/scenery/SceneryStyle.h"
#include "game/core/AreaIds.h"

namespace topout::scenery_style {

namespace {

using K = SceneryKind;
constexpr engine::Color kNone{0, 0, 0, 0};

// ---- Alpine: cool blue sky, snowy peaks, pines, boulders in the snow ----
constexpr LayerStyle kAlpine[] = {
    {K::Peaks, 90, 40, 17, Rgb(0x7A8CA6), Rgb(0x687A96), Rgb(0xF4F8FF), Rgb(0xD3DFEE), Rgb(0x94A8C0), 11, 0},
    {K::Peaks, 45, 20, 13, Rgb(0x5F7391), Rgb(0x4F6281), Rgb(0xEEF4FC), Rgb(0xC9D6E7), Rgb(0x6F8A86), 23, 1},
    {K::Pines, 18, 4.2f, 1.3f, Rgb(0x44705F), Rgb(0x3A6253), kNone, Rgb(0x3B2F2A), Rgb(0x4E7A68), 37, 0},
    {K::Pines, 8, 3.4f, 2.1f, Rgb(0x2F5D50), Rgb(0x264D42), Rgb(0xF4F8FC), Rgb(0x3B2F2A), Rgb(0xE9F0F7), 41,
     1},
    {K::Boulders, 3, 1.1f, 3.2f, Rgb(0x8A94A3), Rgb(0x6E7887), Rgb(0xF4F8FC), Rgb(0xA9B2BF), Rgb(0xF4F8FC),
     53, 0},
};

// ---- AutumnLake: warm sky, hills and maples round a still lake that mirrors them ----
constexpr LayerStyle kAutumn[] = {
    {K::Hills, 70, 30, 34, Rgb(0xC98B6B), Rgb(0xB5735A), kNone, kNone, Rgb(0xB97A5E), 13, 0},
    {K::Hills, 44, 18, 17, Rgb(0xA85A45), Rgb(0x934C3A), kNone, kNone, Rgb(0x9A5140), 29, 1},
    {K::Maples, 34, 5.5f, 2.6f, Rgb(0xC1440E), Rgb(0xE36414), Rgb(0xF2A541), Rgb(0x5A3A2A), Rgb(0x8C5A2E), 31,
     0},
    {K::Lake, 30, 0, 0, Rgb(0x3C5A74), Rgb(0x7C97B0, 0.35f), kNone, kNone, Rgb(0x3C5A74), 43, 0},
    {K::Bushes, 5, 1, 2.6f, Rgb(0xC1440E), Rgb(0xE36414), Rgb(0xF2A541), Rgb(0x5A3A2A), Rgb(0x7A6C3C), 47, 0},
};

// ---- IslandSpikes: turquoise sea, sandstone towers, a sand beach ----
constexpr LayerStyle kSpikes[] = {
    {K::Sea, 400, 0, 0, Rgb(0x1FA2C1), Rgb(0x7FD6E6, 0.45f), kNone, kNone, Rgb(0x1FA2C1), 17, 0},
    {K::Towers, 60, 26, 7, Rgb(0xE4BC92), Rgb(0xC9A07A), Rgb(0x9CCB96), Rgb(0xB08A66, 0.5f), kNone, 19, 1},
    {K::Towers, 22, 18, 8, Rgb(0xD9A066), Rgb(0xB07A47), Rgb(0x5E9E5A), Rgb(0x9C6A3D, 0.55f), kNone, 59, 0},
    {K::Beach, 4, 0.4f, 2.5f, Rgb(0xF7E7C4), Rgb(0xD8BC86), Rgb(0xFFFFFF, 0.8f), kNone, Rgb(0xEBD3A0), 61, 0},
};

// ---- Island_Scene, the title: a sunset over the sea, an island with palms ----
constexpr LayerStyle kIsland[] = {
    {K::Sea, 400, 0, 0, Rgb(0x6B5B9A), Rgb(0x9C86C4, 0.35f), Rgb(0xFFD8A8), kNone, Rgb(0x6B5B9A), 71, 0},
    {K::Island, 140, 10, -45, Rgb(0x4A3C74), kNone, kNone, kNone, kNone, 73, 1},
    {K::Island, 30, 7, 7, Rgb(0x2E2148), kNone, kNone, Rgb(0x2E2148), kNone, 79, 0},
};

// ---- SeaCliff: dawn over the sea, headlands mirrored in the swell, spray and gulls ----
constexpr LayerStyle kSeaCliff[] = {
    {K::Sea, 400, 0, 0, Rgb(0x6C7BB0), Rgb(0xF6C4B4, 0.4f), Rgb(0xFFE0B8), kNone, Rgb(0x6C7BB0), 83, 0},
    {K::Cliffs, 150, 34, 70, Rgb(0xA395BA), Rgb(0x9285AE), Rgb(0x9C9EB8), kNone, kNone, 89, 1},
    {K::Cliffs, 55, 24, 34, Rgb(0xC98B78), Rgb(0x80617A), Rgb(0x7D9A63), Rgb(0x8E5E5A, 0.6f), kNone, 97, 0},
    {K::Lake, 55, 0, 0, Rgb(0x55699F), Rgb(0xF3C9B8, 0.35f), Rgb(0xFFE3BE), Rgb(0x44598C, 0.45f),
     Rgb(0x56699E), 101, 0},
    {K::Spray, 55, 24, 34, Rgb(0xFFFFFF), kNone, kNone, kNone, kNone, 97, 0},
    {K::Gulls, 16, 13, 6, Rgb(0xF7F3F2), Rgb(0x4A4858), kNone, kNone, kNone, 103, 1},
    {K::Beach, 4, 0.4f, 2.5f, Rgb(0xD2AE9C), Rgb(0x9E8290), Rgb(0xFFFFFF, 0.8f), kNone, Rgb(0xC9A596), 107, 0},
    {K::Boulders, 3, 1, 3.4f, Rgb(0x5C5468), Rgb(0x4A4356), kNone, Rgb(0x8A7F96), kNone, 109, 0},
};

// ---- DesertTower: noon over red rock, mesas through the heat haze, dunes and sage ----
constexpr LayerStyle kDesert[] = {
    {K::Mesas, 160, 26, 40, Rgb(0xD8A98E), Rgb(0xCDA08A), Rgb(0xE2B9A0), kNone, Rgb(0xE6C29A), 113, 0},
    {K::Haze, 110, 3, 0, Rgb(0xFFF6E6, 0.55f), Rgb(0xF3E2C8, 0.6f), kNone, kNone, kNone, 127, 0},
    {K::Mesas, 60, 18, 26, Rgb(0xC4693F), Rgb(0xA55433), Rgb(0xD98A5A), Rgb(0x9E4A2B, 0.5f), Rgb(0xD9A068),
     131, 1},
    {K::Towers, 30, 22, 17, Rgb(0xC0603A), Rgb(0x8E4329), kNone, Rgb(0x8A3F26, 0.5f), Rgb(0xDBA46C), 137, 0},
    {K::Dunes, 12, 1.1f, 6, Rgb(0xEDC083), Rgb(0xD39E62), Rgb(0xF7D9A8), kNone, Rgb(0xE9B87A), 139, 0},
    {K::Bushes, 4, 0.9f, 2.8f, Rgb(0x8C9A66), Rgb(0x7A8A58), Rgb(0xA3AE78), Rgb(0x6B5A40), Rgb(0xE4B176), 149,
     0},
};

constexpr AreaStyle kAreas[] = {
    {areas::kAlpine,
     Rgb(0x9CC9F5),
     Rgb(0xE6F2FF),
     {0.78f, 0.36f, 0.05f, Rgb(0xFFF8E1), Rgb(0xFFFFFF, 0.35f)},
     {4, Rgb(0xFFFFFF), Rgb(0xDCE9F7), 0.18f, 0.34f, 0.34f, 0.004f},
     kAlpine},
    {areas::kAutumnLake,
     Rgb(0xF7B267),
     Rgb(0xF4845F),
     {0.25f, 0.2f, 0.06f, Rgb(0xFFE3A8), Rgb(0xFFD08A, 0.35f)},
     {3, Rgb(0xFFD9B8), Rgb(0xF2B38E), 0.22f, 0.36f, 0.3f, 0.003f},
     kAutumn},
    {areas::kIslandSpikes,
     Rgb(0x7FDBDA),
     Rgb(0xE0FFF9),
     {0.7f, 0.38f, 0.045f, Rgb(0xFFFDEB), Rgb(0xFFFFFF, 0.4f)},
     {4, Rgb(0xFFFFFF), Rgb(0xD5F2EE), 0.2f, 0.35f, 0.33f, 0.005f},
     kSpikes},
    // Dawn: the last of the night's blue above, peach at the horizon, the sun just up.
    {areas::kSeaCliff,
     Rgb(0x7B86C2),
     Rgb(0xFFC09A),
     {0.78f, 0.1f, 0.07f, Rgb(0xFFE6B0), Rgb(0xFFB48C, 0.4f)},
     {4, Rgb(0xFFD3C4), Rgb(0xE9A5A8), 0.12f, 0.3f, 0.14f, 0.003f},
     kSeaCliff},
    // Noon: a deep blue overhead paling to the dust at the horizon, the sun high.
    {areas::kDesertTower,
     Rgb(0x2F78D0),
     Rgb(0xD9ECF7),
     {0.3f, 0.42f, 0.045f, Rgb(0xFFFFF4), Rgb(0xFFFFFF, 0.5f)},
     {2, Rgb(0xFFFFFF), Rgb(0xE3EEF7), 0.3f, 0.42f, 0.25f, 0.002f},
     kDesert},
    // The sunset: night violet above, the glow at the horizon.
    {"Island_Scene",
     Rgb(0x5D4A8A),
     Rgb(0xFF9E7A),
     {0.62f, 0.07f, 0.11f, Rgb(0xFFD27F), Rgb(0xFFB38A, 0.35f)},
     {5, Rgb(0xE98A8A, 0.85f), Rgb(0xB8708F, 0.85f), 0.12f, 0.34f, 0.12f, 0.002f},
     kIsland},
};

} // namespace

const AreaStyle* FindArea(std::string_view areaID) {
    for (const AreaStyle& area : kAreas)
        if (area.areaID == areaID) return &area;
    return nullptr;
}

std::span<const AreaStyle> Areas() { return kAreas; }

} // namespace topout::scenery_style
