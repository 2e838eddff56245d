#pragma once

#include "engine/core/Vector.h"
#include "game/content/HoldCode.h"

#include <cstdint>

// The look of the hold feedback in one table: the overlays on the climber's holds, the reach
// warning, the lock markers and the lock blink. Sizes in grid cells.

namespace topout::feedback_style {

constexpr engine::Color Rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// The lock markers just above the holds (at -200); the overlays above them, below the climber.
inline constexpr int kLockMarkerOrder = -190;
inline constexpr int kOverlayOrder = -150;
inline constexpr int kLockBlinkOrder = -140;

// Overlays: the tint of used holds and the blink of the reach warning. The overlay itself lets
// the hold show through: its colour is drawn at this opacity.
inline constexpr engine::Color kHighlight = Rgb(0xFFFFFF);
inline constexpr engine::Color kWarning = Rgb(0xFF3B30);
inline constexpr float kOverlayOpacity = 0.6f;
// The overlay's rim, drawn stronger than its fill so the marked hold reads at a glance.
inline constexpr float kOverlayRimOpacity = 0.95f;
inline constexpr float kOverlayRimWidth = 0.05f;
// Overlay diameter in cells by size step (hold code - 1): tiny, small, medium, large, save,
// top, start.
inline constexpr float kSizeSteps[] = {0.46f, 0.56f, 0.72f, 0.92f, 0.9f, 0.98f, 0.8f};

// Lock markers: a rounded bar along the locked side; shorter on screen than this many pixels, a
// plain bar.
inline constexpr float kLockDabPixels = 8;
// Below this many pixels a cell (the whole of a tall wall in view) markers are not drawn at all,
// like the wall's bolts.
inline constexpr float kLockHiddenCellPixels = 8;
inline constexpr engine::Color kLock = Rgb(0x2E3440);
inline constexpr engine::Color kLockOutline = Rgb(0xFFFFFF);
inline constexpr float kLockThickness = 0.08f;
inline constexpr float kLockOutlineWidth = 0.018f;
// The blink on the side that refused a move: the same bar, bolder, in the warning colour.
inline constexpr engine::Color kLockBlink = Rgb(0xFF3B30);
inline constexpr float kLockBlinkThickness = 0.12f;
inline constexpr float kLockBlinkOutlineWidth = 0.026f;
inline constexpr float kLockBlinkGrowth = 1.15f;

// Where the bars sit for each sprite set (tiny, small, medium, large, save): the distance of
// the left and right bars from the hold's centre, that of the up and down bars, and the bars'
// length.
struct LockPlacement {
    float sideOffset, endOffset, length;
};
inline constexpr LockPlacement kLockSets[] = {
    {0.2f, 0.13f, 0.22f}, {0.25f, 0.17f, 0.3f}, {0.32f, 0.32f, 0.4f},
    {0.43f, 0.34f, 0.5f}, {0.44f, 0.44f, 0.5f},
};
// The set of a hold code: 1 tiny ... 4 large, every other code the save set.
inline constexpr int LockSetOf(int holdCode) {
    return holdCode >= CodeNumber(HoldCode::Tiny) && holdCode <= CodeNumber(HoldCode::Large)
               ? holdCode - CodeNumber(HoldCode::Tiny)
               : 4;
}
// The local position of side `side` (0 left, 1 up, 2 right, 3 down) of a set, in cells.
inline constexpr engine::Vector3 LockPosition(int set, int side) {
    const LockPlacement p = kLockSets[set];
    switch (side) {
    case 0:
        return {-p.sideOffset, 0, 0};
    case 1:
        return {0, p.endOffset, 0};
    case 2:
        return {p.sideOffset, 0, 0};
    default:
        return {0, -p.endOffset, 0};
    }
}

} // namespace topout::feedback_style
