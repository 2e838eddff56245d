#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextStyle.h"

// The look of the stock widgets in one table (sizes in pixels of the 1080 x 1920 reference
// screen): white rounded buttons with dark text, a teal accent for switches and sliders, soft
// drop shadows. Type sizes and the text colours live in engine/render/TextStyle.h.

namespace engine::ui_style {

// Interface graphics draw above the world, below the camera's curtain.
inline constexpr int kUiSortingOrder = 1000;

// ---- buttons ----
inline constexpr float kButtonRadius = 24;
inline constexpr Color kButtonFill{1, 1, 1, 0.92f};
inline constexpr Color kButtonText = kTextDark;
// A pressed button darkens by this share and shrinks by this share of its size.
inline constexpr float kPressedDarken = 0.10f;
inline constexpr float kPressedShrink = 0.03f;
inline constexpr float kDisabledAlpha = 0.40f;
// Nothing a finger has to hit is smaller than this: 44 screen pixels on a 390-pixel-wide
// portrait phone, where a reference pixel is 390 / 1080 of one.
inline constexpr float kMinTouchTarget = 124;
// On a handheld no text is drawn smaller than this many screen pixels, whatever the canvas's
// scale: a phone is read at arm's length.
inline constexpr float kMinHandheldTextPixels = 14;

// ---- the keyboard's focus: an accent ring around the control, a thin white rim outside it ----
inline constexpr float kFocusRingWidth = 8;
inline constexpr float kFocusRingGap = 8;
inline constexpr float kFocusRimWidth = 3;
// How far the ring reaches outside the control: a list that clips its items leaves them this
// much room.
inline constexpr float kFocusRingReach = kFocusRingGap + kFocusRingWidth + kFocusRimWidth;

// ---- drop shadows: the same shape, darker, down-right by a share of its height ----
inline constexpr Color kShadow{0, 0, 0, 0.25f};
inline constexpr float kShadowOffset = 0.04f;

// ---- switches and sliders ----
inline constexpr Color kAccent{0x2B / 255.0f, 0xB3 / 255.0f, 0xA3 / 255.0f, 1};
inline constexpr Color kTrackOff{0xC9 / 255.0f, 0xD1 / 255.0f, 0xDA / 255.0f, 1};
inline constexpr Color kKnob{1, 1, 1, 1};
inline constexpr float kKnobInset = 6;
inline constexpr float kSliderTrack = 14;
inline constexpr float kSliderKnobRadius = 30;
// Seconds for a switch's knob to cross.
inline constexpr float kToggleTravel = 0.15f;

// ---- scroll views ----
// Pointer travel after which a press inside a scroll view becomes a scroll.
inline constexpr float kDragThreshold = 24;
// Share of a fling's speed kept after one second.
inline constexpr float kScrollDeceleration = 0.135f;

// Premultiplies nothing: scales the colour's alpha.
constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
constexpr Color Darken(Color c, float share) {
    return {c.r * (1 - share), c.g * (1 - share), c.b * (1 - share), c.a};
}

} // namespace engine::ui_style
