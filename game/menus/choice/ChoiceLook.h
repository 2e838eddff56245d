#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UiStyle.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Runtime;
} // namespace engine

// What the pages that choose a climb (title, locations, routes, route detail) are made of.
namespace topout::choice_look {

using engine::Vector2;

// The choosing pages' look, in reference pixels of the 1080 x 1920 canvas.
constexpr float kLogoSize = 220;
inline const float kTitle = engine::StyleOf(engine::TextRole::Title).referenceSize;
inline const float kHeading = engine::StyleOf(engine::TextRole::Heading).referenceSize;
inline const float kBody = engine::StyleOf(engine::TextRole::Body).referenceSize;
inline const float kSmall = engine::StyleOf(engine::TextRole::Small).referenceSize;
constexpr engine::Color kInk = engine::kTextDark;
constexpr engine::Color kInkSoft{0x23 / 255.0f, 0x30 / 255.0f, 0x3F / 255.0f, 0.65f};
constexpr engine::Color kCard{1, 1, 1, 1};
constexpr engine::Color kCardShadow{0, 0, 0, 0.22f};
constexpr Vector2 kCardShadowOffset{10, 14};
constexpr float kCardRadius = 40;
// An unearned star on a white card: the ink, faint.
constexpr engine::Color kStarOnCard{0x23 / 255.0f, 0x30 / 255.0f, 0x3F / 255.0f, 0.18f};
constexpr engine::Color kGradeBadge{0x1E / 255.0f, 0x7F / 255.0f, 0x74 / 255.0f, 1};
constexpr engine::Color kLock{1, 1, 1, 0.92f};
// Under a page that lies over a scene (the title's or a wall left behind): it keeps the page
// readable.
constexpr engine::Color kVeil{0.05f, 0.07f, 0.12f, 0.35f};
// The strip of the page between the top bar and the foot.
constexpr float kTopBar = 60;
constexpr Vector2 kBackSize{260, engine::ui_style::kMinTouchTarget};
constexpr Vector2 kMainButton{600, 160};
constexpr Vector2 kSecondButton{600, 130};
constexpr Vector2 kQuitButton{360, 110};
// Lists and cards keep to a column this wide, however wide the window.
constexpr float kColumn = 920;

// The object's rectangle, made if missing.
engine::RectTransform& Rect(engine::GameObject& object);
// Pointer hits reach the object (a button, a scroll view's open parts).
void Hittable(engine::GameObject& object);
// The veil that keeps a page readable over the scene under it.
void Veil(engine::Runtime& rt, engine::GameObject& page);
// The page's way back, top-left; Escape's button.
engine::Button& BackButton(engine::Runtime& rt, engine::GameObject& page);
// Where the element stands in a landscape window.
void WhenWide(engine::GameObject& object, Vector2 anchor, Vector2 size, Vector2 offset);
// A filled star.
engine::Image& Star(engine::Runtime& rt, engine::GameObject& parent, const std::string& name, Vector2 anchor,
                    float size, Vector2 offset = {});

} // namespace topout::choice_look
