#pragma once

#include "engine/core/Vector.h"

// The type of the game in one table: DejaVu Sans, bold for titles, sizes in pixels at the
// 1080 x 1920 reference screen and scaled with it.

namespace engine {

enum class TextRole { Title, Heading, Body, Small };

struct TextStyle {
    float referenceSize = 44;
    bool bold = false;
};

inline constexpr Vector2 kReferenceScreen{1080, 1920};

constexpr TextStyle StyleOf(TextRole role) {
    switch (role) {
    case TextRole::Title:
        return {96, true};
    case TextRole::Heading:
        return {64, false};
    case TextRole::Body:
        return {44, false};
    case TextRole::Small:
        return {32, false};
    }
    return {};
}

// Reference pixels to screen pixels: the reference screen fitted inside this one.
inline float ReferenceScale(Vector2 screen) {
    const float sx = screen.x / kReferenceScreen.x, sy = screen.y / kReferenceScreen.y;
    return sx < sy ? sx : sy;
}

// Text drawn over scenery sits on a soft dark shadow, this far down-right per pixel of size.
inline constexpr float kTextShadowOffset = 0.04f;
inline constexpr Color kTextShadow{0, 0, 0, 0.35f};
// Text on the white buttons.
inline constexpr Color kTextDark{0x23 / 255.0f, 0x30 / 255.0f, 0x3F / 255.0f, 1};

} // namespace engine
