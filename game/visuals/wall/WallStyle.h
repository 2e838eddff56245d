#pragma once

#include "engine/core/Vector.h"

#include <cstdint>

// The look of the climbing wall in one table: plywood, bolts, the landing mat, the holds by hold
// code and their colours, and the drawing order of the wall's layers. Sizes are in grid cells
// (one world unit); a cell is about 75 pixels in a portrait window.

namespace topout::wall_style {

constexpr engine::Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Drawing order, back to front. The scenery sits below the wall, the climber above the holds,
// the hold feedback (lock markers at -190, overlays above them) between them.
inline constexpr int kWallOrder = -300;
inline constexpr int kBoltOrder = -290;
inline constexpr int kLandingZoneOrder = -280;
inline constexpr int kHoldOrder = -200;

// ---- the wall ----
inline constexpr engine::Color kPlywood = Rgb(0xD9C3A0);
inline constexpr engine::Color kPlywoodLight = Rgb(0xE2CFB0);
inline constexpr engine::Color kSeam = Rgb(0xC4AA82);
inline constexpr engine::Color kGrain = Rgb(0xB9996C, 0.22f);
inline constexpr engine::Color kTrim = Rgb(0xA88A60);
inline constexpr engine::Color kTrimShadow = Rgb(0x000000, 0.18f);
inline constexpr float kPanelCells = 4;
inline constexpr float kSeamWidth = 0.035f;
inline constexpr float kTrimHeight = 0.18f;
// Wall beside the route's first and last columns and above its top row, in cells.
inline constexpr float kColumnsBeside = 1.0f;
inline constexpr float kRowsAboveTop = 1.5f;
inline constexpr engine::Color kBolt = Rgb(0x6B5B45);
inline constexpr engine::Color kBoltInner = Rgb(0x4A3E2F);
inline constexpr float kBoltRadius = 0.055f;
inline constexpr float kBoltRing = 0.025f;

// ---- the landing mat ----
inline constexpr engine::Color kMat = Rgb(0x2C3E63);
inline constexpr engine::Color kMatTop = Rgb(0x34497A);
inline constexpr engine::Color kMatSeam = Rgb(0x415A8F);
inline constexpr engine::Color kMatPiping = Rgb(0x4D68A3);
// Its top is the wall's foot; it reaches this far towards the camera and is this thick.
inline constexpr float kMatDepth = 1.4f;
inline constexpr float kMatThickness = 1.2f;
// How far the mat reaches past the wall on either side.
inline constexpr float kMatOverhang = 0.6f;
inline constexpr float kMatSectionCells = 3;

// ---- holds ----
// Dark and bright colour of each route hold colour: teal, coral, violet, yellow, blue, pink.
struct HoldPair {
    engine::Color dark, bright;
};
inline constexpr HoldPair kHoldColors[] = {
    {Rgb(0x1E7F74), Rgb(0x2BB3A3)}, {Rgb(0xB84A3C), Rgb(0xF26D5B)}, {Rgb(0x5E45A8), Rgb(0x8E6CE0)},
    {Rgb(0xB8902A), Rgb(0xF5C542)}, {Rgb(0x2A61A9), Rgb(0x3D8BF2)}, {Rgb(0xA83E72), Rgb(0xF06AA8)},
};
inline constexpr engine::Color kHighlight = Rgb(0xFFFFFF);
inline constexpr engine::Color kWarning = Rgb(0xFF3B30);

// Width of each kind of hold in cells, by hold code (0 bare wall draws nothing).
inline constexpr float kHoldWidth[] = {0, 0.25f, 0.35f, 0.5f, 0.7f, 0.5f, 0.7f, 0.5f};
inline constexpr engine::Color kTape = Rgb(0xFFFFFF);
inline constexpr engine::Color kTapeGold = Rgb(0xF2B632);
inline constexpr engine::Color kStar = Rgb(0xFFC93C);
inline constexpr engine::Color kStarRim = Rgb(0xC48A12);
inline constexpr engine::Color kInk = Rgb(0x23303F);
inline constexpr engine::Color kPole = Rgb(0x4A4F57);
inline constexpr engine::Color kHoldBolt = Rgb(0x3B3128, 0.85f);
// High contrast: the ink outline round every hold, and the pattern marks' thinnest line and
// light colour, in cells.
inline constexpr float kContrastOutline = 0.06f;
inline constexpr float kPatternMinWidth = 0.025f;
inline constexpr engine::Color kPatternLight = Rgb(0xFFFFFF, 0.92f);
// Soft drop shadows: the same shape, darker, down-right by a share of its size.
inline constexpr engine::Color kShadow = Rgb(0x000000, 0.25f);
inline constexpr float kShadowOffset = 0.04f;
// Holds narrower on screen than this many pixels (a whole tall route seen from afar) are dabs of
// their colour: their shapes could not be told apart anyway.
inline constexpr float kDabPixels = 6;
// A wall seen so far off that a cell is fewer pixels than this across (the intro's view of a
// tall route): the holds are hard-edged dabs, and the bolts and lock markers, too small to see,
// are neither drawn nor made.
inline constexpr float kFarCellPixels = 8;

// Shades of a hold's colour: its lit top face and its shaded hollows.
engine::Color Lighter(engine::Color c, float amount = 0.35f);
engine::Color Darker(engine::Color c, float amount = 0.3f);

// ---- detail by quality tier ----
// The platform's graphics quality level, 0 low to 2 high: grain only at the top, shadows from
// the middle up.
int DetailTier();
inline bool DrawGrain() { return DetailTier() >= 2; }
inline bool DrawShadows() { return DetailTier() >= 1; }

} // namespace topout::wall_style
