#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"

#include <cstdint>
#include <initializer_list>

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Runtime;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace topout::menu_kit {

// A child object of `parent` (or a root object when parent is null).
engine::GameObject& Child(engine::Runtime& rt, engine::GameObject* parent, const std::string& name);

// The pieces every page is made of, in one look; the controls take pointer presses as well as
// presses by name (see the style table in MenuKit.cpp). Sizes are
// reference pixels of the 1080 x 1920 canvas; anchors are 0..1 of the parent, (0, 0) top-left.

// A full-screen page named by its menu name, with its canvas group: hidden and unusable unless
// `visible` (the page the run shows first is the visible one).
engine::GameObject& MakePage(engine::Runtime& rt, engine::GameObject& parent, const std::string& menuName,
                             bool visible = false);
// A panel of `size` pinned at `anchor`, with a rounded solid back and its own canvas group.
engine::GameObject& MakePanel(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                              engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {});
// A labelled button named after the field that holds it.
engine::Button& MakeButton(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                           const std::string& label, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 offset = {});
// A text of a given size, centred in its box unless aligned otherwise later.
engine::Text& MakeText(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                       const std::string& text, float fontSize, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 offset = {});
// A switch with its caption to the left, on a row of `size`.
engine::Toggle& MakeToggle(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                           const std::string& caption, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 offset = {});
// A slider with its caption above it; the slider is a finger's height, the caption gets the rest.
engine::Slider& MakeSlider(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                           const std::string& caption, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 offset = {});

// The one button a page leads on with: the accent colour, white text.
void MakePrimary(engine::Button& button);
// A picture of `shape` in `color`.
engine::Image& MakeImage(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                         engine::Image::Shape shape, engine::Color color, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Vector2 offset = {});
// The text aligned and coloured.
engine::Text& Aligned(engine::Text& text, engine::TextAnchor alignment, engine::Color color = {1, 1, 1, 1});

// ---- the result's pages (success, player selection, the overlay's messages) ----

namespace result_look {
constexpr engine::Color Hex(uint32_t hex, float alpha = 1) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}
constexpr engine::Color kStarGold = Hex(0xFFC93C);
constexpr engine::Color kStarHollow{1, 1, 1, 0.5f};
constexpr engine::Color kSoftText{1, 1, 1, 0.72f};
constexpr engine::Color kRowBack{1, 1, 1, 0.08f};
constexpr engine::Color kDim{0.04f, 0.06f, 0.1f, 0.6f};
constexpr engine::Color kPopupBack = Hex(0x1F2B3A, 0.98f);
inline const float kHeading = engine::StyleOf(engine::TextRole::Heading).referenceSize;
inline const float kBody = engine::StyleOf(engine::TextRole::Body).referenceSize;
inline const float kSmall = engine::StyleOf(engine::TextRole::Small).referenceSize;
constexpr float kTouch = engine::ui_style::kMinTouchTarget;
} // namespace result_look

// ---- the climb's pages (in-climb, pause, settings): rows of switches on solid panels ----

namespace climb_look {
constexpr float kMargin = 40;
constexpr float kIconButton = engine::ui_style::kMinTouchTarget;
constexpr float kIconLabel = 72;
constexpr float kRow = 100;
constexpr float kRowWidth = 800;
constexpr engine::Vector2 kHalfButton{390, 130};
} // namespace climb_look

// Whether the game runs on a phone or a tablet: fingers, not a pointer.
bool Handheld(const engine::Runtime& rt);
// The height of a switch row: a fingertip's on a handheld.
float SwitchRow(const engine::Runtime& rt);

// Where `object` sits on a short canvas (a phone on its side), pinned as RectTransform::Pin
// places it; elsewhere it keeps its place.
void OnShortScreen(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset);
// A band of a tall panel's rows, from `from` to `to` reference pixels down the panel, that goes
// into `column` (0 left, 1 right) of the panel on a short canvas, moved up by `up`.
struct FoldBand {
    float from, to;
    int column;
    float up;
};
// On a short canvas the panel takes `size` and its rows stand in two columns, band by band; each
// row keeps its place across its column. Call it once the panel's rows are built.
void FoldOnShortScreen(engine::GameObject& panel, engine::Vector2 size, std::initializer_list<FoldBand> bands);

// The object named `name` right under `parent`; nullptr when there is none.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name);
// A panel of `size` in the middle of its parent.
engine::GameObject& SolidPanel(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                               engine::Vector2 size);
// A switch row `top` pixels down the panel. It starts at its setting's default, so opening a
// page announces only what the player changed.
engine::Toggle& Switch(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                       const std::string& caption, float top, bool byDefault = true);
// Strong outlines and patterned holds; the wall reads the setting.
engine::Toggle& ContrastSwitch(engine::Runtime& rt, engine::GameObject& panel, float top);
// The object's canvas group (made if missing), hidden and unusable.
engine::CanvasGroup& Hidden(engine::GameObject& object);
// A full-screen layer, hidden at first, that dims what lies under it and takes its presses.
engine::GameObject& DimLayer(engine::Runtime& rt, engine::GameObject& parent, const std::string& name);
// A text in the soft colour of captions.
engine::Text& Caption(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                      const std::string& text, float size, engine::Vector2 anchor, engine::Vector2 box,
                      engine::Vector2 offset = {});
} // namespace topout::menu_kit
