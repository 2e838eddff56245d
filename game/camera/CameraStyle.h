#pragma once

#include "engine/core/Vector.h"

// The look of the camera's own drawing in one place: the curtain that hides scene changes, the
// intro's fade and the route name that the intro shows.

namespace topout::camera_style {

// Night blue rather than pure black: the curtain reads as the game's dusk, not a blank screen.
inline constexpr engine::Color kCurtain{0x10 / 255.0f, 0x14 / 255.0f, 0x22 / 255.0f, 1};

// Drawing order, above the wall, the climber and the in-climb interface: the intro covers the
// interface, its caption sits on the intro's fade, and the curtain covers everything.
inline constexpr int kIntroFadeOrder = 9000;
inline constexpr int kIntroCaptionOrder = 9001;
inline constexpr int kCurtainOrder = 10000;

// The route name of the intro: title type, centred, a little above the middle of the screen
// (where the climber is not yet).
inline constexpr float kCaptionHeight = 0.28f;
// The share of the screen's width a long name may take.
inline constexpr float kCaptionWidth = 0.9f;
inline constexpr engine::Color kCaptionColor{1, 1, 1, 1};

} // namespace topout::camera_style
