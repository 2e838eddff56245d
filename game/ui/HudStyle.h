#pragma once

#include "engine/core/Vector.h"

// The look of the in-climb interface in one table: the move counter's pill, the hold timer's
// ring at the hands' hold and the on-screen button panel. Interface sizes are reference pixels
// (1080 x 1920); the ring is sized in grid cells.

namespace topout::hud_style {

constexpr engine::Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// ---- the move counter, top-left ----
inline constexpr engine::Vector2 kCounterMargin{40, 40};
inline constexpr engine::Vector2 kCounterPill{330, 96};
inline constexpr engine::Color kPill = Rgb(0x23303F, 0.55f);
// The solid bands behind the pills and the on-screen buttons.
inline constexpr engine::Color kBand = Rgb(0x1A2430);
inline constexpr engine::Color kCounterText = Rgb(0xFFFFFF);

// ---- the star goals, on a pill under the counter: stars still in reach and the next goal ----
inline constexpr engine::Vector2 kGoalsPill{330, 80};
inline constexpr float kGoalsGap = 14;
inline constexpr float kGoalStar = 46;
inline constexpr float kGoalTextSize = 36;
inline constexpr float kStarInner = 0.45f;
inline constexpr engine::Color kStarFill = Rgb(0xFFC93C);
inline constexpr engine::Color kStarRim = Rgb(0xC48A12);
inline constexpr engine::Color kStarHollow = Rgb(0xFFFFFF, 0.5f);

// ---- the fall notice, in the upper middle of the screen for a moment ----
inline constexpr engine::Vector2 kFallBanner{860, 120};
inline constexpr float kFallBannerTop = 300;
inline constexpr engine::Color kFallBack = Rgb(0x23303F, 0.8f);
inline constexpr float kFallIn = 0.2f;
inline constexpr float kFallHold = 1.8f;
inline constexpr float kFallOut = 0.5f;

// ---- a refused move: a ring on the aimed cell, its words where the fall notice goes ----
inline constexpr float kRefusalRing = 10;
inline constexpr engine::Color kRefusalColour = Rgb(0xFF3B30);

// ---- the hold timer ring: drawn over the holds and the climber, under the interface ----
inline constexpr int kTimerOrder = 500;
inline constexpr float kRingRadius = 0.46f;
inline constexpr float kRingThickness = 0.1f;
inline constexpr engine::Color kRingTrack = Rgb(0x23303F, 0.45f);
inline constexpr engine::Color kRingCalm = Rgb(0xFFFFFF);
inline constexpr engine::Color kRingUrgent = Rgb(0xFF3B30);
// The ring fades in and out over this long instead of popping.
inline constexpr float kRingFade = 0.2f;
// "TimerPenaltyAnim": the ring swells and flashes red when a jump costs time. The animation
// drives the ring's scale and its red flash (0 none, 1 full red).
inline constexpr float kPenaltyPulseTime = 0.45f;
inline constexpr float kPenaltyPulseGrow = 0.3f;
inline constexpr const char* kPenaltySwell = "ring.swell";
inline constexpr const char* kPenaltyFlash = "ring.flash";

// ---- the on-screen buttons: feet on the left, hands on the right, jump between ----
inline constexpr float kArrowButton = 132;
inline constexpr float kArrowGap = 12;
inline constexpr float kJumpButton = 140;
inline constexpr float kPanelSideMargin = 36;
inline constexpr float kPanelBottomMargin = 56;
inline constexpr float kArrowCorner = 24;
inline constexpr engine::Color kClusterLabel = Rgb(0xFFFFFF);
inline constexpr float kClusterLabelSize = 26;
inline constexpr engine::Vector2 kClusterLabelPill{124, 48};
inline constexpr float kJumpLabelSize = 28;
// The arrow glyph's size as a share of its button.
inline constexpr float kArrowGlyph = 0.36f;

} // namespace topout::hud_style
