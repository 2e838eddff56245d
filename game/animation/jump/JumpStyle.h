#pragma once

#include "engine/core/Vector.h"

// The look of the jump indicator and the body-part markers in one table. Sizes in grid cells.

namespace topout::jump_style {

constexpr engine::Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// Above the hold overlays (-150), below the climber (0).
inline constexpr int kArrowsOrder = -100;
// The body-part marker sits just under the arrows.
inline constexpr int kMarkerOrder = -110;

// The animated properties of the indicator's states.
inline constexpr const char* kSpread = "arrows.spread";
inline constexpr const char* kGlow = "arrows.glow";
inline constexpr const char* kAlpha = "arrows.alpha";
inline constexpr const char* kArrowsOut = "JumpArrowsOut";
inline constexpr const char* kFadeOut = "FadeOut";

// The arrows' distance from the hands' cell at no charge and at a full charge.
inline constexpr float kArrowNear = 0.42f;
inline constexpr float kArrowFar = 1.15f;
// One arrow: a chevron this wide and deep, drawn this thick.
inline constexpr float kArrowWidth = 0.34f;
inline constexpr float kArrowDepth = 0.16f;
inline constexpr float kArrowStroke = 0.07f;
inline constexpr engine::Color kArrow = Rgb(0xFFFFFF);
inline constexpr engine::Color kArrowShade = Rgb(0x23303F, 0.55f);
// Crossing a threshold lights the arrows up in this colour, then settles on part of it.
inline constexpr engine::Color kGlowColour = Rgb(0xFFD60A);
inline constexpr float kGlowRadius = 0.24f;
// How long (as a share of a full charge) the flash at a threshold takes to settle.
inline constexpr float kGlowSettle = 0.12f;
inline constexpr float kFadeOutTime = 0.2f;

// The body-part marker: a thin ring round the cell of the part the next move uses.
inline constexpr float kMarkerRadius = 0.5f;
inline constexpr float kMarkerStroke = 0.035f;
inline constexpr engine::Color kHandsMarker = Rgb(0xFFFFFF, 0.4f);
inline constexpr engine::Color kFeetMarker = Rgb(0x8FD3FF, 0.4f);

} // namespace topout::jump_style
