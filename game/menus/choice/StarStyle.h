#pragma once

#include "engine/core/Vector.h"

// How the pages show stars: five-pointed, golden when earned, hollow-looking white when not.
namespace topout::star_style {

inline constexpr engine::Color kFilled{0xFF / 255.0f, 0xC9 / 255.0f, 0x3C / 255.0f, 1};
inline constexpr engine::Color kEmpty{1, 1, 1, 0.5f};

} // namespace topout::star_style
