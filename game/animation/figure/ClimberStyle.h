#pragma once

#include "engine/core/Vector.h"

#include <cstdint>

// The look of the climber in one table: the characters' builds, which palette pixel paints which
// body part, the built-in colours, and the drawing order. Sizes are in grid cells (one world
// unit; a cell is about 75 pixels in a portrait window).

namespace topout::climber_style {

constexpr engine::Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Over the holds (-200) and their overlays (-150), under the HUD (1000).
inline constexpr int kFigureOrder = 0;
// The figure is drawn just in front of the wall.
inline constexpr float kDepth = -0.1f;

// The parts the palette paints.
enum Paint { kHair, kSkin, kShirt, kShirtTrim, kPants, kShoes, kHeadwear, kAccent, kChalkBag, kPaintCount };

// Palette pixel (x, y) of each part in the 4 x 4 palette texture ("Tex"), row y from the top.
struct PalettePixel {
    int x, y;
};
inline constexpr PalettePixel kPalettePixels[kPaintCount] = {
    {0, 0}, // hair
    {1, 0}, // skin
    {2, 0}, // shirt
    {3, 0}, // shirt trim
    {0, 1}, // pants
    {1, 1}, // shoes
    {2, 1}, // beanie
    {3, 1}, // hair tie, pompom
    {0, 2}, // chalk bag
};
inline constexpr int kPaletteSize = 4;

struct Colors {
    engine::Color paint[kPaintCount];
};

enum class Headwear { Ponytail, Beanie, ShortHair };

// A character: its limbs and body in cells, its hair, and its colours without a palette.
struct CharacterBuild {
    const char* name;
    float upperArm, forearm;
    float thigh, shin;
    // From the hips to the base of the neck.
    float torso;
    // Half widths of the shoulders and the hips.
    float shoulders, hips;
    float armThickness, legThickness;
    float neck, headRadius;
    Headwear headwear;
    Colors builtIn;
};

inline constexpr int kCharacterCount = 3;
inline constexpr CharacterBuild kCharacters[kCharacterCount] = {
    {"slim", 0.32f, 0.3f, 0.43f, 0.41f, 0.42f, 0.15f, 0.12f, 0.12f, 0.15f, 0.06f, 0.14f,
     Headwear::Ponytail,
     {{Rgb(0x5A3A22), Rgb(0xE8B48F), Rgb(0x2BB3A3), Rgb(0xF5F1E8), Rgb(0x3B4A6B), Rgb(0xD9534F),
       Rgb(0x8E6CE0), Rgb(0xF06AA8), Rgb(0xF5C542)}}},
    {"stocky", 0.31f, 0.29f, 0.41f, 0.39f, 0.45f, 0.2f, 0.16f, 0.16f, 0.19f, 0.05f, 0.155f,
     Headwear::Beanie,
     {{Rgb(0x2B2118), Rgb(0xC98E66), Rgb(0xF26D5B), Rgb(0x23303F), Rgb(0x4F5B3A), Rgb(0x3D8BF2),
       Rgb(0xF5C542), Rgb(0xFFFFFF), Rgb(0x2A61A9)}}},
    {"tall", 0.35f, 0.33f, 0.46f, 0.44f, 0.45f, 0.16f, 0.12f, 0.115f, 0.14f, 0.07f, 0.135f,
     Headwear::ShortHair,
     {{Rgb(0xC9A15B), Rgb(0xF1C9A5), Rgb(0x5E45A8), Rgb(0xF5C542), Rgb(0x2C2C34), Rgb(0xF5C542),
       Rgb(0x2C2C34), Rgb(0xF26D5B), Rgb(0x1E7F74)}}},
};

// The chalk on a gripping hand, and how much of it shows at full grip.
inline constexpr engine::Color kChalk = Rgb(0xFAFAF7);
inline constexpr float kChalkAmount = 0.8f;
// Hands and shoes as rounded caps.
inline constexpr float kHandRadius = 0.062f;
inline constexpr engine::Vector2 kShoeRadii{0.085f, 0.055f};
// Soft drop shadow: the same figure, dark, down-right by 4% of its height, at 25% alpha.
inline constexpr engine::Color kShadow = Rgb(0x000000, 0.25f);
inline constexpr float kShadowOffset = 0.065f;
// The soft vertical gradient on the shirt and the shade of the far side of limbs.
inline constexpr float kShirtTopLight = 0.12f, kShirtBottomShade = 0.16f;
inline constexpr float kOutlineShade = 0.35f;

engine::Color Lighter(engine::Color c, float amount);
engine::Color Darker(engine::Color c, float amount);

// The build of character `index`; the first for an index outside the table.
const CharacterBuild& Character(int index);

} // namespace topout::climber_style
