/*
 * Builds the controls that menu pages are put together from, and gives tall panels a second
 * arrangement for short screens. A maker creates a child object, gives it a rectangle, adds its
 * components and returns a reference for the caller to adjust or wire up. The larger makers rest
 * on the smaller ones, so a change to MakePanel, MakeText or MakeToggle also reaches SolidPanel,
 * Caption and Switch. Folding works from the rectangles the makers have set, so it sees only the
 * children that exist when it is called.
 */
#include "game/menus/MenuKit.h"

#include "engine/render/TextStyle.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"
#include "engine/store/SettingsStore.h"
#include "game/menus/MenuSwitches.h"
#include "game/menus/WideLayout.h"
#include "game/sound/UIsoundTrigger.h"
#include "game/visuals/wall/WallLook.h"

#include <algorithm>

namespace topout::menu_kit {

namespace {

// The panels behind groups of controls: a dark, translucent card that keeps text readable over
// any scenery.
// Solid: no scenery or page behind a panel shows through its text.
constexpr engine::Color kPanelBack{0x16 / 255.0f, 0x1F / 255.0f, 0x2B / 255.0f, 1};
constexpr float kPanelRadius = 36;

// Under the climb's pages: the wall, dimmed.
constexpr engine::Color kDim{0.05f, 0.07f, 0.1f, 0.6f};
constexpr engine::Color kCaption{0.82f, 0.87f, 0.92f, 1};

// Adds a new rectangle each time, so it is meant for an object that has just been created and has
// none yet.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size,
                             engine::Vector2 offset = {}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Pin(anchor, size, offset);
    return rect;
}

} // namespace

engine::GameObject& Child(engine::Runtime& rt, engine::GameObject* parent, const std::string& name) {
    engine::GameObject& object = rt.CreateObject(name);
    if (parent) object.SetParent(parent);
    return object;
}

engine::GameObject& MakePage(engine::Runtime& rt, engine::GameObject& parent, const std::string& menuName,
                             bool visible) {
    engine::GameObject& page = Child(rt, &parent, menuName);
    page.AddComponent<engine::RectTransform>().Stretch();
    auto& group = page.AddComponent<engine::CanvasGroup>();
    group.alpha = visible ? 1 : 0;
    // Alpha alone would not do: a page at alpha 0 that still blocked raycasts would swallow
    // presses without being seen.
    group.interactable = group.blocksRaycasts = visible;
    return page;
}

engine::GameObject& MakePanel(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                              engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject& panel = Child(rt, &parent, name);
    Place(panel, anchor, size, offset);
    auto& back = panel.AddComponent<engine::Image>();
    back.shape = engine::Image::Shape::RoundedRectangle;
    back.cornerRadius = kPanelRadius;
    back.color = kPanelBack;
    // Lets a page switch off everything on the panel at once, as KeyBindingsMenu does with its
    // rows while it waits for a key.
    panel.AddComponent<engine::CanvasGroup>();
    return panel;
}

engine::Button& MakeButton(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                           const std::string& label, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 offset) {
    engine::GameObject& object = Child(rt, &parent, name);
    Place(object, anchor, size, offset);
    object.AddComponent<engine::UiRect>();
    auto& button = object.AddComponent<engine::Button>();
    auto& look = object.AddComponent<engine::ButtonGraphic>();
    look.label = label;
    look.fontSize = engine::StyleOf(engine::TextRole::Body).referenceSize;
    auto& click = object.AddComponent<topout::UIsoundTrigger>();
    // The reference stays good as long as the button does, since both components sit on the same
    // object. Callers add their own handlers after this one.
    button.onClick.push_back([&click] { click.PlayUISound(); });
    return button;
}

engine::Text& MakeText(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                       const std::string& text, float fontSize, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 offset) {
    engine::GameObject& object = Child(rt, &parent, name);
    Place(object, anchor, size, offset);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.shadow = true;
    // Weight follows from size: text as large as a heading or larger is bold. A caller that wants
    // smaller bold text sets it afterwards, as the key labels of KeyBindingsMenu do.
    label.bold = fontSize >= engine::StyleOf(engine::TextRole::Heading).referenceSize;
    return label;
}

engine::Toggle& MakeToggle(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                           const std::string& caption, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 offset) {
    // The plain name goes to the switch itself and the row gets the suffix, so a search for the
    // control's name finds the Toggle and not its container.
    engine::GameObject& row = Child(rt, &parent, name + "Row");
    Place(row, anchor, size, offset);
    // Keeps 200 free at the right end for the switch: on an 800 wide row the caption gets 600, and
    // the 200 wide handheld switch fills the rest exactly.
    engine::Text& text = MakeText(rt, row, name + "Caption", caption, engine::StyleOf(engine::TextRole::Body).referenceSize,
                                  {0, 0.5f}, {size.x - 200, size.y});
    text.alignment = engine::TextAnchor::MiddleLeft;
    engine::GameObject& object = Child(rt, &row, name);
    // Bigger under a finger.
    Place(object, {1, 0.5f}, Handheld(rt) ? engine::Vector2{200, 110} : engine::Vector2{160, 88});
    // A tap anywhere on the row, its caption too, flips the switch.
    object.AddComponent<engine::UiRect>().pressArea = &row;
    object.AddComponent<engine::Button>();
    return object.AddComponent<engine::Toggle>();
}

engine::Slider& MakeSlider(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                           const std::string& caption, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 offset) {
    engine::GameObject& row = Child(rt, &parent, name + "Row");
    Place(row, anchor, size, offset);
    // The row must be higher than kMinTouchTarget, or no height is left for the caption.
    engine::Text& text = MakeText(rt, row, name + "Caption", caption, engine::StyleOf(engine::TextRole::Body).referenceSize,
                                  {0, 0}, {size.x, size.y - engine::ui_style::kMinTouchTarget});
    text.alignment = engine::TextAnchor::MiddleLeft;
    // The track takes a finger's height, whatever is left of the row the caption.
    engine::GameObject& object = Child(rt, &row, name);
    // Pinned to the bottom edge over the row's full width, so it begins where the caption's box
    // ends.
    Place(object, {0.5f, 1}, {size.x, engine::ui_style::kMinTouchTarget});
    object.AddComponent<engine::UiRect>();
    return object.AddComponent<engine::Slider>();
}

void MakePrimary(engine::Button& button) {
    auto* look = button.gameObject().GetComponent<engine::ButtonGraphic>();
    // A button without this graphic is left as it is.
    if (!look) return;
    look->fillColor = engine::ui_style::kAccent;
    look->textColor = {1, 1, 1, 1};
}

engine::Image& MakeImage(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                         engine::Image::Shape shape, engine::Color color, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Vector2 offset) {
    // Gets no UiRect, unlike a button or a dim layer: it is a picture only.
    engine::GameObject& object = Child(rt, &parent, name);
    object.AddComponent<engine::RectTransform>().Pin(anchor, size, offset);
    auto& image = object.AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    return image;
}

// Hands the same text back, so that a call can be wrapped around MakeText and followed by another
// setting.
engine::Text& Aligned(engine::Text& text, engine::TextAnchor alignment, engine::Color color) {
    text.alignment = alignment;
    text.color = color;
    return text;
}

namespace {
constexpr float kLongScreen = 1.9f;
} // namespace

bool Handheld(const engine::Runtime& rt) { return rt.input.deviceKind == engine::DeviceKind::Handheld; }

// A fingertip's rows need a long screen (2 : 1 or so, as phones are now): the pause page's eight
// switches then fit upright, and beside its summary on the phone's side. A squarer screen keeps
// the rows it always had.
float SwitchRow(const engine::Runtime& rt) {
    const engine::Vector2 screen = rt.input.screenSize;
    // Sorting the sides first gives the same answer whichever way the device is held.
    const float shortSide = std::min(screen.x, screen.y), longSide = std::max(screen.x, screen.y);
    // The check for 0 comes first because dividing by a zero side could give infinity, which would
    // pass as a long screen. Such a size gets the ordinary row.
    const bool longScreen = shortSide > 0 && longSide / shortSide >= kLongScreen;
    return Handheld(rt) && longScreen ? engine::ui_style::kMinTouchTarget : climb_look::kRow;
}

namespace {

// Reuses a layout the object already has, so an arrangement for wide screens set earlier is kept
// and only gains a short one.
WideLayout& ShortLayout(engine::GameObject& object) {
    if (auto* layout = object.GetComponent<WideLayout>()) return *layout;
    auto& layout = object.AddComponent<WideLayout>();
    // A layout made here knows only a short place, so it must not claim a wide one.
    layout.hasWide = false;
    return layout;
}

} // namespace

void OnShortScreen(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset) {
    ShortLayout(object).SetShort({anchor, size, offset});
}

// Works out where each child's top-left corner lies on the tall panel, finds the band that holds
// it and pins the child to the same spot within that band's column. The tall places are left
// alone; only short ones are added.
void FoldOnShortScreen(engine::GameObject& panel, engine::Vector2 size, std::initializer_list<FoldBand> bands) {
    const auto* frame = panel.GetComponent<engine::RectTransform>();
    if (!frame) return;
    ShortLayout(panel).SetShort({{0.5f, 0.5f}, size, {}});
    // The size the rows were placed against. Their anchors are fractions of it, so the corners
    // below are measured on the tall panel and not on the folded one.
    const engine::Vector2 tall = frame->sizeDelta;
    const float column = size.x / 2;
    for (engine::Transform* child : panel.transform().children()) {
        engine::GameObject& row = child->gameObject();
        const auto* rect = row.GetComponent<engine::RectTransform>();
        // A child whose anchors differ stretches with the panel; its sizeDelta is not its size, so
        // no corner can be worked out from it and it is left out.
        if (!rect || rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y) continue;
        // Its top-left corner on the tall panel.
        const engine::Vector2 at{rect->anchorMin.x * tall.x + rect->anchoredPosition.x - rect->pivot.x * rect->sizeDelta.x,
                                 rect->anchorMin.y * tall.y + rect->anchoredPosition.y - rect->pivot.y * rect->sizeDelta.y};
        for (const FoldBand& band : bands) {
            // The upper end is open, so a row that starts exactly where two bands meet belongs to
            // the second only. A row in no band gets no short place.
            if (at.y < band.from || at.y >= band.to) continue;
            // The second term centres the tall panel's width on the column. On a 960 wide panel
            // folded to 1800, a column is 900 and the shift is -30: an 800 wide row that began at
            // 80 begins at 50 on the left, or at 950 on the right, with 50 to spare on either
            // side.
            const float left = static_cast<float>(band.column) * column + (column - tall.x) / 2;
            // The corner is given from the panel's top left, so whatever anchor the row had, it is
            // pinned at {0, 0} here. Its size does not change.
            OnShortScreen(row, {0, 0}, rect->sizeDelta, {left + at.x, at.y - band.up});
            break;
        }
    }
}

// Looks at direct children only, and takes the first when several share the name.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

engine::GameObject& SolidPanel(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                               engine::Vector2 size) {
    return MakePanel(rt, parent, name, {0.5f, 0.5f}, size);
}

// The height comes from SwitchRow and so differs between devices; a caller that stacks switches
// has to space its tops by the same value.
engine::Toggle& Switch(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                       const std::string& caption, float top, bool byDefault) {
    engine::Toggle& toggle = MakeToggle(rt, parent, name, caption, {0.5f, 0},
                                        {climb_look::kRowWidth, SwitchRow(rt)}, {0, top});
    // Set before a caller can add a handler to the toggle it gets back.
    toggle.isOn = byDefault;
    return toggle;
}

engine::Toggle& ContrastSwitch(engine::Runtime& rt, engine::GameObject& panel, float top) {
    // Starts from the stored setting rather than a fixed default. The handler is added only
    // afterwards, so building the page does not write the setting back.
    engine::Toggle& toggle = Switch(rt, panel, "contrastToggle", "High-contrast holds", top,
                                    menu_switches::Stored(WallLook::kContrastKey, "False"));
    // Captures nothing and asks for the current runtime when it fires, so the handler does not
    // depend on the rt passed in here.
    toggle.onValueChanged.push_back([](bool on) {
        engine::Runtime::Current().settings().SetString(WallLook::kContrastKey, menu_switches::Text(on));
    });
    return toggle;
}

engine::CanvasGroup& Hidden(engine::GameObject& object) {
    // An existing group is taken over, which makes this usable on a panel from MakePanel as well
    // as on a bare object.
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) group = &object.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    return *group;
}

engine::GameObject& DimLayer(engine::Runtime& rt, engine::GameObject& parent, const std::string& name) {
    engine::GameObject& layer = Child(rt, &parent, name);
    layer.AddComponent<engine::RectTransform>().Stretch();
    Hidden(layer);
    // Created before the layer is returned, so it is the layer's first child and the panels a
    // caller adds come after it.
    engine::GameObject& dim = Child(rt, &layer, name + "Dim");
    dim.AddComponent<engine::RectTransform>().Stretch();
    dim.AddComponent<engine::Image>().color = kDim;
    // Covers the whole layer, so a press beside the panel ends here instead of reaching the page
    // underneath.
    dim.AddComponent<engine::UiRect>();
    return layer;
}

engine::Text& Caption(engine::Runtime& rt, engine::GameObject& parent, const std::string& name,
                      const std::string& text, float size, engine::Vector2 anchor, engine::Vector2 box,
                      engine::Vector2 offset) {
    engine::Text& caption = MakeText(rt, parent, name, text, size, anchor, box, offset);
    // Replaces only the colour; size, shadow and weight stay as MakeText chose them.
    caption.color = kCaption;
    return caption;
}

} // namespace topout::menu_kit
