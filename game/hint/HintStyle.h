#pragma once

#include "engine/core/Vector.h"

#include <cstdint>

// The look of the hint on the wall in one table. Sizes in grid cells.

namespace topout::hint_style {

constexpr engine::Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Over the holds and their rings, behind the climber: a ring round a hold the climber hangs
// over leaves the figure in sight.
inline constexpr int kHintOrder = -100;
// White paint with a dark rim reads on plywood, on every hold colour and in grey.
inline constexpr engine::Color kPaint = Rgb(0xFFFFFF);
inline constexpr engine::Color kRim = Rgb(0x23303F);
// The ring round the target hold: its radius swings by `kPulseGrowth` this many times a second.
inline constexpr float kRingRadius = 0.42f;
inline constexpr float kPulseGrowth = 0.05f;
inline constexpr float kPulsesPerSecond = 1.25f;
inline constexpr float kRingWidth = 0.07f;
inline constexpr float kRimWidth = 0.035f;
// The arrow leaves the body part at least this far from its cell's centre, and this far off the
// figure; it stops short of the ring.
inline constexpr float kArrowStart = 0.1f;
inline constexpr float kArrowGap = 0.06f;
inline constexpr float kArrowWidth = 0.08f;
inline constexpr float kHeadLength = 0.2f;
// Between the figure and the ring there is room for an arrow from this long on.
inline constexpr float kShortestArrow = 0.1f;
inline constexpr float kHeadWidth = 0.3f;
// Fades in and out, in seconds.
inline constexpr float kFadeIn = 0.25f;
inline constexpr float kFadeOut = 0.5f;

} // namespace topout::hint_style
